# cpack's project configuration, read by cpack for each package it makes,
# after the build's CPackConfig.cmake.

# One time for every file of every package, whoever builds and wherever:
# SOURCE_DATE_EPOCH where the builder sets it, and midnight UTC of this
# release's date otherwise, as dpkg-buildpackage takes the date of the
# newest entry of a changelog. Zip entries carry local time, so the time
# zone is UTC.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DEALER_RELEASE_TIME})
endif()
set(ENV{TZ} UTC)

cmake_policy(SET CMP0109 NEW)  # a tool must be executable to count

# Stops cpack unless <tool>, from the Debian package <package>, is found.
function(dealer_require_tool tool package consequence)
  find_program(dealer_${tool} ${tool})
  if(NOT dealer_${tool})
    message(FATAL_ERROR "${tool} was not found, and without it ${consequence}. "
      "Install it (sudo apt-get install ${package}) and run cpack again.")
  endif()
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  # A Debian package's Depends come from dpkg-shlibdeps; without it cpack
  # would quietly make a package that lists no dependencies at all.
  dealer_require_tool(dpkg-shlibdeps dpkg-dev
    "the Debian package cannot list its dependencies")
  # Only the components that the package holds (install.cmake).
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 buildDirectory)
  set(CPACK_INSTALL_CMAKE_PROJECTS "")
  foreach(component debian manual)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
      ${buildDirectory} dealer ${component} /)
  endforeach()
elseif(CPACK_GENERATOR STREQUAL "RPM")
  dealer_require_tool(rpmbuild rpm "no RPM package can be made")
endif()
