# Runs deckdealer once under valgrind's memcheck with a given standard
# input, a file or a directory (which every read fails on), and fails on
# whatever memcheck reports: a value used uninitialised, an access out of
# bounds, memory lost. What the program writes and its exit status are the
# transcript tests' to check; only a status beyond its own 0 and 1 fails
# here.
#
#   cmake -DVALGRIND=<valgrind> -DPROGRAM=<program> -DINPUT=<file or dir>
#         -DLOG=<file> -P run_valgrind.cmake

execute_process(
  COMMAND ${VALGRIND} --quiet --error-exitcode=99 --leak-check=full
    --log-file=${LOG} ${PROGRAM}
  INPUT_FILE ${INPUT}
  OUTPUT_QUIET
  ERROR_QUIET
  RESULT_VARIABLE status
  TIMEOUT 120
)
file(READ ${LOG} report)
if(NOT report STREQUAL "" OR NOT status MATCHES "^[01]$")
  message(FATAL_ERROR "valgrind: status ${status}\n${report}")
endif()
