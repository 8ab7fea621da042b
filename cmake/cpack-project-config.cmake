# cpack's project configuration, read by cpack for each package it makes,
# after the build's CPackConfig.cmake and the -D settings of its command
# line. A failure here stops cpack before it makes anything.

include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

# The release that the packages hold is the newest section of CHANGELOG.md,
# with this build's version.
set(changelog ${CPACK_DEALER_SOURCE_DIR}/CHANGELOG.md)
dealer_read_changelog(${changelog} "${CPACK_PACKAGE_CONTACT}" release)
if(NOT release_ERROR STREQUAL "")
  message(FATAL_ERROR "${release_ERROR}")
endif()
if(NOT release_VERSION STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "${changelog}: expected the newest release to be "
    "this build's version, ${CPACK_PACKAGE_VERSION}; found "
    "${release_VERSION}.")
endif()

# One time for every file of every package, whoever builds and wherever:
# SOURCE_DATE_EPOCH where the builder sets it, and midnight UTC of this
# release's date otherwise, as dpkg-buildpackage takes the date of the
# newest entry of a changelog. Zip entries carry local time, so the time
# zone is UTC.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  math(EXPR releaseTime "${release_DAYS} * 86400")
  set(ENV{SOURCE_DATE_EPOCH} ${releaseTime})
endif()
set(ENV{TZ} UTC)

cmake_policy(SET CMP0109 NEW)  # a tool must be executable to count

# CPack finds the files that it has staged with a glob that takes the path
# of the build directory as a pattern, so that in a directory such as
# "out [1]" it finds none and makes an empty package without a word.
if(CPACK_PACKAGE_DIRECTORY MATCHES "[][*?]")
  message(FATAL_ERROR "cpack makes no package in ${CPACK_PACKAGE_DIRECTORY}: "
    "CPack reads the characters [ ] * ? in its path as a pattern, and would "
    "package no files. Build in a directory whose path has none of them.")
endif()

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
  if(NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The Debian package installs under /usr, as "
      "Debian's own do, and not under CPACK_PACKAGING_INSTALL_PREFIX "
      "${CPACK_PACKAGING_INSTALL_PREFIX}: make it with "
      "-D CPACK_PACKAGING_INSTALL_PREFIX=/usr.")
  endif()
  # The three members of a Debian package carry the modes of the files
  # that CPack writes for them, which the umask takes from, after the last
  # step where the project could set them; so the package is made under
  # the umask that dpkg-buildpackage sets, or not at all.
  execute_process(COMMAND sh -c umask OUTPUT_VARIABLE umask
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT umask MATCHES "^0*22$")
    message(FATAL_ERROR "cpack runs under umask ${umask}, which would give "
      "the Debian package's members other modes than the 0644 of every "
      "other build. Make it under umask 022: (umask 022 && cpack)")
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/debian-documents.cmake)
  dealer_debian_documents("${release_DEBIAN}"
    ${CPACK_DEALER_SOURCE_DIR}/LICENSE ${CPACK_DEALER_BINARY_DIR}/debian)
  # Only the components that the package holds (install.cmake).
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 buildDirectory)
  set(CPACK_INSTALL_CMAKE_PROJECTS "")
  foreach(component debian manual)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS
      ${buildDirectory} dealer ${component} /)
  endforeach()
elseif(CPACK_GENERATOR STREQUAL "RPM")
  dealer_require_tool(rpmbuild rpm "no RPM package can be made")
  # The documents lie under the prefix, or where an absolute
  # CMAKE_INSTALL_DOCDIR puts them.
  set(docs ${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_DEALER_DOCDIR})
  if(IS_ABSOLUTE "${CPACK_DEALER_DOCDIR}")
    set(docs ${CPACK_DEALER_DOCDIR})
  endif()
  set(CPACK_RPM_USER_FILELIST "%license ${docs}/LICENSE"
    "%doc ${docs}/README.md" "%doc ${docs}/CHANGELOG.md")
else()
  # The zip (zip-normalize.cmake).
  dealer_require_tool(strip-nondeterminism strip-nondeterminism
    "the zip would record the user and group IDs of whoever made it")
  set(DEALER_STRIP_NONDETERMINISM ${dealer_strip-nondeterminism})
endif()
