# Catches a session of the README or the manual page that is not what the
# program writes: each document's answers, typed to the program, must make
# it write every line that the document shows, byte for byte, and nothing
# else. A line that ends in
# a number is a question with the answer typed after it, which the program
# does not write. The manual page's questions shown on a line of their own
# must each be written too.
#
#   cmake -DPROGRAM=<program> [-DEMULATOR=<list>] -DREADME=<README.md>
#         -DMANUAL=<deckdealer.6.in> -DSCRATCH=<dir> -P sessions.cmake

cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/first_difference.cmake)
file(MAKE_DIRECTORY ${SCRATCH})

# play(<session> <document>): plays the session's answers, and compares.
function(play session document)
  set(answers "")
  set(written "")
  string(APPEND session "\n")
  while(NOT session STREQUAL "")
    string(FIND "${session}" "\n" end)
    string(SUBSTRING "${session}" 0 ${end} line)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${session}" ${next} -1 session)
    if(line MATCHES "^(.* )([-+]?[0-9]+)$")
      string(APPEND written "${CMAKE_MATCH_1}")
      string(APPEND answers "${CMAKE_MATCH_2}\n")
    else()
      string(APPEND written "${line}\n")
    endif()
  endwhile()
  get_filename_component(name ${document} NAME)
  file(WRITE ${SCRATCH}/${name}.in "${answers}")
  execute_process(COMMAND ${EMULATOR} ${PROGRAM}
    INPUT_FILE ${SCRATCH}/${name}.in OUTPUT_VARIABLE output
    RESULT_VARIABLE status TIMEOUT 60)
  string(REPLACE "\r\n" "\n" output "${output}")
  if(NOT status STREQUAL "0" OR NOT output STREQUAL written)
    file(WRITE ${SCRATCH}/${name}.expected "${written}")
    file(WRITE ${SCRATCH}/${name}.actual "${output}")
    first_difference("${written}" "${output}" difference)
    message("${document}'s session is not what the program writes for its "
      "answers (status ${status}), ${difference}"
      "diff ${SCRATCH}/${name}.expected ${SCRATCH}/${name}.actual (where the "
      "program's change is meant, change the document to match)")
    message(FATAL_ERROR "the session differs")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

file(READ ${README} readme)
if(NOT readme MATCHES "\n## A sample session\n+```\n([^`]*)```")
  message(FATAL_ERROR "${README}: no sample session found")
endif()
string(REGEX REPLACE "(^|\n)\\$[^\n]*" "" session "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^\n|\n$" "" session "${session}")
play("${session}" ${README})

file(READ ${MANUAL} manual)
string(REPLACE "\\-" "-" manual "${manual}")
# An empty line that man must not squeeze holds a no-break space alone.
string(REPLACE "\n\\[u00A0]\n" "\n\n" manual "${manual}")
string(REPLACE "\n\\[u00A0]\n" "\n\n" manual "${manual}")
if(NOT manual MATCHES "\n\\.SH EXAMPLES\n[^\n]*\n\\.PP\n\\.RS\n\\.nf\n([^`]*)\n\\.fi\n")
  message(FATAL_ERROR "${MANUAL}: no session found under EXAMPLES")
endif()
play("${CMAKE_MATCH_1}" ${MANUAL})
string(REGEX MATCHALL "\n\\.RS\n\\.B [^\n]*\n\\.RE\n" shown "${manual}")
foreach(block IN LISTS shown)
  string(REGEX REPLACE "^\n\\.RS\n\\.B ([^\n]*)\n\\.RE\n$" "\\1" text "${block}")
  string(FIND "${output}" "${text} " position)
  if(position EQUAL -1)
    message(FATAL_ERROR "${MANUAL} shows \"${text}\", which the program "
      "does not write")
  endif()
endforeach()
