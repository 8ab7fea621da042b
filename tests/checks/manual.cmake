# The manual page that the build makes: groff finds nothing to warn of, and
# its header names this version and the date of CHANGELOG.md's newest
# release.
#
#   cmake -DSOURCE_DIR=<sources> -DMANUAL=<deckdealer.6> -DVERSION=<version>
#         -P manual.cmake

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
include(${SOURCE_DIR}/cmake/changelog.cmake)

check_run("groff" groff -ww -man -z ${MANUAL})
if(NOT output STREQUAL "")
  message(FATAL_ERROR "groff -ww -man -z ${MANUAL} warns:\n${output}")
endif()
deckdealer_read_changelog(${SOURCE_DIR}/CHANGELOG.md release)
set(header ".TH DECKDEALER 6 \"${release_DATE}\" \"deckdealer ${VERSION}\" \"Games\"")
file(STRINGS ${MANUAL} found REGEX "^\\.TH ")
if(NOT found STREQUAL header)
  message(FATAL_ERROR "the manual page's header is\n  ${found}\nexpected\n  ${header}")
endif()
