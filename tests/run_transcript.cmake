# Runs dealer once with a given standard input and compares its whole
# standard output, byte for byte, with an expected transcript; its standard
# error must be empty and its exit status 0.
#
#   cmake -DDEALER=<program> -DINPUT=<file> -DEXPECTED=<file> -DACTUAL=<file>
#         [-DARGS=<list>] [-DEMULATOR=<list>] [-DCRLF=ON] -P run_transcript.cmake
#
# With CRLF, the expected transcript's line ends are taken as "\r\n", as a
# Windows program writes them in text mode; no other difference is allowed.

execute_process(
  COMMAND ${EMULATOR} ${DEALER} ${ARGS}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 60
)

if(CRLF)
  file(READ ${EXPECTED} expectedText)
  string(REPLACE "\n" "\r\n" expectedText "${expectedText}")
  set(EXPECTED ${ACTUAL}.expected)
  file(WRITE ${EXPECTED} "${expectedText}")
endif()
# Compared as hex digits, so that every byte counts as it stands.
file(READ ${EXPECTED} expected HEX)
file(READ ${ACTUAL} actual HEX)

if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status: ${status}, expected 0")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "standard error is not empty:\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  file(READ ${ACTUAL} actualText)
  message(FATAL_ERROR "standard output differs from ${EXPECTED}.\n"
                      "Actual output (${ACTUAL}):\n${actualText}")
endif()
