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

if(CPACK_GENERATOR STREQUAL "DEB")
  # A Debian package's Depends come from dpkg-shlibdeps; without it cpack
  # would quietly make a package that lists no dependencies at all.
  cmake_policy(SET CMP0109 NEW)  # a tool must be executable to count
  find_program(dealer_dpkg_shlibdeps dpkg-shlibdeps)
  if(NOT dealer_dpkg_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps was not found, and without it the "
      "Debian package cannot list its dependencies. Install it (sudo "
      "apt-get install dpkg-dev) and run cpack again.")
  endif()
  # Only the components that the package holds (install.cmake).
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 buildDirectory)
  set(CPACK_INSTALL_CMAKE_PROJECTS "")
  foreach(component IN LISTS CPACK_DEALER_DEB_COMPONENTS)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
      ${buildDirectory} dealer ${component} /)
  endforeach()
endif()
