# Catches a manual page that groff warns of, or whose header, as the build
# makes it, does not name this version and its release date.
#
#   cmake -DMANUAL=<deckdealer.6> -DVERSION=<version>
#         -DDATE=<release date> -P manual.cmake

execute_process(COMMAND groff -ww -man -Tutf8 -z ${MANUAL} OUTPUT_VARIABLE output
  ERROR_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
if(NOT output STREQUAL "")
  message(FATAL_ERROR "groff -ww -man -Tutf8 -z ${MANUAL} warns:\n${output}")
endif()
set(header ".TH DECKDEALER 6 \"${DATE}\" \"deckdealer ${VERSION}\" \"Games\"")
file(STRINGS ${MANUAL} found REGEX "^\\.TH ")
if(NOT found STREQUAL header)
  message(FATAL_ERROR "the manual page's header is\n  ${found}\nexpected\n  ${header}")
endif()
