# Writes the transcripts and decks.txt afresh with the model, in a copy of
# the transcripts' directory, and compares the two directories: the model
# writes every transcript as it is committed, and the directory holds
# nothing that the model does not write.
#
#   cmake -DPYTHON=<python3> -DTRANSCRIPTS=<dir> -DSCRATCH=<dir>
#         -P check_model.cmake

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(COPY ${TRANSCRIPTS}/model.py DESTINATION ${SCRATCH})
file(GLOB committed RELATIVE ${TRANSCRIPTS} ${TRANSCRIPTS}/*)
set(passes ${committed})
list(FILTER passes INCLUDE REGEX "^passes_[0-9]+\\.out$")
list(TRANSFORM passes REPLACE "^passes_([0-9]+)\\.out$" "\\1")
execute_process(COMMAND ${PYTHON} ${SCRATCH}/model.py ${passes}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PYTHON} ${SCRATCH}/model.py --decks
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
  message(FATAL_ERROR "what the model writes differs:${differing}")
endif()
