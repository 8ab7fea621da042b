# Catches a manual page that groff warns of, on man's UTF-8 or ASCII
# device, or whose header, as the build makes it, does not name this
# version and its release date.
#
#   cmake -DMANUAL=<deckdealer.6> -DVERSION=<version>
#         -DDATE=<release date> -P manual.cmake

# On man's UTF-8 device and on its ASCII one (LC_ALL=C).
foreach(device utf8 ascii)
  execute_process(COMMAND groff -ww -man -T${device} -z ${MANUAL}
    OUTPUT_VARIABLE output ERROR_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
  if(NOT output STREQUAL "")
    message(FATAL_ERROR "groff -ww -man -T${device} -z ${MANUAL} warns:\n${output}")
  endif()
endforeach()
set(header ".TH DECKDEALER 6 \"${DATE}\" \"deckdealer ${VERSION}\" \"Games\"")
file(STRINGS ${MANUAL} found REGEX "^\\.TH ")
if(NOT found STREQUAL header)
  message(FATAL_ERROR "the manual page's header is\n  ${found}\nexpected\n  ${header}")
endif()
