# Writes the transcripts and decks.txt afresh with the model, in a copy of
# the transcripts' directory, and compares the two directories: the model
# writes every transcript as it is committed, and the directory holds
# nothing that the model does not write.
#
# The model writes them with the command that a contributor runs, --all.
#
#   cmake -DPYTHON=<python3> -DTRANSCRIPTS=<dir> -DSCRATCH=<dir>
#         -P check_model.cmake

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(COPY ${TRANSCRIPTS}/model.py DESTINATION ${SCRATCH})
file(GLOB committed RELATIVE ${TRANSCRIPTS} ${TRANSCRIPTS}/*)
# Each transcript, empty, for the model to find and write again.
file(GLOB transcripts RELATIVE ${TRANSCRIPTS} ${TRANSCRIPTS}/passes_*.out)
foreach(file IN LISTS transcripts)
  file(TOUCH ${SCRATCH}/${file})
endforeach()
execute_process(COMMAND ${PYTHON} ${SCRATCH}/model.py --all
  COMMAND_ERROR_IS_FATAL ANY)

file(GLOB written RELATIVE ${SCRATCH} ${SCRATCH}/*)
if(NOT written STREQUAL committed)
  message(FATAL_ERROR "the model writes: ${written}\n"
    "${TRANSCRIPTS} holds: ${committed}")
endif()
set(differing "")
foreach(file IN LISTS committed)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${TRANSCRIPTS}/${file} ${SCRATCH}/${file} RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    string(APPEND differing "\n  diff ${TRANSCRIPTS}/${file} ${SCRATCH}/${file}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "what the model writes differs:${differing}\n"
    "Where the change is meant, write the transcripts again with "
    "python3 tests/transcripts/model.py --all and review the difference.")
endif()
