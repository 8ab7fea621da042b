# cpack's project configuration for the Windows zip, read by cpack after
# the build's CPackConfig.cmake and the -D settings of its command line. A
# failure here stops cpack before it makes anything.

# One time for every file of the zip, whoever builds and wherever:
# SOURCE_DATE_EPOCH where the builder sets it, and midnight UTC of this
# release's date otherwise (release.cmake), as dpkg-buildpackage takes the
# date of the newest entry of a changelog. Zip entries carry local time,
# so the time zone is UTC.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DECKDEALER_RELEASE_TIME})
endif()
set(ENV{TZ} UTC)

# CPack finds the files that it has staged with a glob that takes the path
# of the build directory as a pattern, so that in a directory such as
# "out [1]" it finds none and makes an empty zip without a word.
if(CPACK_PACKAGE_DIRECTORY MATCHES "[][*?]")
  message(FATAL_ERROR "cpack makes no zip in ${CPACK_PACKAGE_DIRECTORY}: "
    "CPack reads the characters [ ] * ? in its path as a pattern, and would "
    "package no files. Build in a directory whose path has none of them.")
endif()

# The zip's owner IDs, times and order are set by strip-nondeterminism
# (zip-normalize.cmake); without it the zip would record whoever made it.
cmake_policy(SET CMP0109 NEW)  # a tool must be executable to count
find_program(DECKDEALER_STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT DECKDEALER_STRIP_NONDETERMINISM)
  message(FATAL_ERROR "strip-nondeterminism was not found, and without it "
    "the zip would record the user and group IDs of whoever made it. "
    "Install it (sudo apt-get install strip-nondeterminism) and run cpack "
    "again.")
endif()
