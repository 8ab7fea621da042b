# Catches a manual page that groff warns of, or whose header does not name
# this version and the date of CHANGELOG.md's newest release, as the build
# makes it.
#
#   cmake -DSOURCE_DIR=<sources> -DMANUAL=<deckdealer.6> -DVERSION=<version>
#         -P manual.cmake

include(${SOURCE_DIR}/cmake/changelog.cmake)

execute_process(COMMAND groff -ww -man -z ${MANUAL} OUTPUT_VARIABLE output
  ERROR_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
if(NOT output STREQUAL "")
  message(FATAL_ERROR "groff -ww -man -z ${MANUAL} warns:\n${output}")
endif()
deckdealer_read_changelog(${SOURCE_DIR}/CHANGELOG.md release)
set(header ".TH DECKDEALER 6 \"${release_DATE}\" \"deckdealer ${VERSION}\" \"Games\"")
file(STRINGS ${MANUAL} found REGEX "^\\.TH ")
if(NOT found STREQUAL header)
  message(FATAL_ERROR "the manual page's header is\n  ${found}\nexpected\n  ${header}")
endif()
