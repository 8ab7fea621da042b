# Catches a run whose standard output is not its transcript, byte for byte,
# or whose exit status or standard error is not what the run expects: it
# runs deckdealer once with a given standard input, its output in ACTUAL.
#
#   cmake -DPROGRAM=<program> -DINPUT=<file> -DEXPECTED=<file> -DACTUAL=<file>
#         [-DARGS=<list>] [-DEMULATOR=<list>] [-DCRLF=ON]
#         [-DSTATUS=<status>] [-DERRORS=<regex>] -P run_transcript.cmake
#
# With CRLF, the expected transcript's line ends are taken as "\r\n", as a
# Windows program writes them in text mode; no other difference is allowed.
# STATUS is the exit status expected, 0 unless given, and ERRORS a regular
# expression of the one line that standard error holds, its line end
# left out; without it standard error is empty. An ACTUAL that is a device
# (/dev/full) takes the output uncompared.

cmake_minimum_required(VERSION 3.20)

if(NOT EXISTS ${EXPECTED})
  string(REGEX REPLACE ".*passes_([0-9]+)\\.out$" "\\1" passes "${EXPECTED}")
  # (A line that begins with blanks is one that CMake does not wrap.)
  message(FATAL_ERROR "${EXPECTED} does not exist. The model writes the "
    "transcript of each pass count:\n"
    "  python3 tests/transcripts/model.py ${passes}")
endif()

execute_process(
  COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 60
)

if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
if(NOT status STREQUAL STATUS)
  message("exit status: ${status}, expected ${STATUS}; standard error:\n${errors}")
  message(FATAL_ERROR "the program did not end with status ${STATUS}")
endif()
string(REGEX REPLACE "\r?\n$" "" errorLine "${errors}")
if(NOT DEFINED ERRORS AND NOT errors STREQUAL "" OR DEFINED ERRORS AND
    (errorLine STREQUAL errors OR NOT errorLine MATCHES "^${ERRORS}$"))
  message("standard error, where ${ERRORS} was expected:\n${errors}")
  message(FATAL_ERROR "standard error is not what the run expects")
endif()
if(ACTUAL MATCHES "^/dev/")
  return()
endif()
if(CRLF)
  file(READ ${EXPECTED} expectedText)
  string(REPLACE "\n" "\r\n" expectedText "${expectedText}")
  set(EXPECTED ${ACTUAL}.expected)
  file(WRITE ${EXPECTED} "${expectedText}")
endif()
# Compared as hex digits, so that every byte counts as it stands.
file(READ ${EXPECTED} expected HEX)
file(READ ${ACTUAL} actual HEX)

if(actual STREQUAL expected)
  return()
endif()

# The first line that differs, and both files kept for a diff. message()
# with no mode writes its text unchanged, where FATAL_ERROR would re-wrap it.
include(${CMAKE_CURRENT_LIST_DIR}/first_difference.cmake)
file(READ ${EXPECTED} expectedText)
file(READ ${ACTUAL} actualText)
first_difference("${expectedText}" "${actualText}" difference)
message("standard output differs from the transcript ${difference}"
  "diff ${EXPECTED} ${ACTUAL} (a change that is meant: \"Changing what the "
  "game writes\" in CONTRIBUTING.md; another deck: the pass count that the "
  "case's add_transcript_test() expects)")
message(FATAL_ERROR "standard output differs")
