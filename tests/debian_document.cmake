# Makes one of the Debian package's documents from a fixture and checks
# it: either it is the expected file, byte for byte, or cpack would stop
# with a message that matches REFUSAL, having written nothing.
#
#   cmake -DKIND=changelog|copyright -DINPUT=<file> -DOUTPUT=<file>
#         (-DEXPECTED=<file> | -DREFUSAL=<regex>) -P debian_document.cmake

if(CONVERT)
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/debian-documents.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)
  if(KIND STREQUAL "changelog")
    dealer_read_changelog(${INPUT} "Test Maintainer <test@example.org>" log)
    if(log_ERROR)
      message(FATAL_ERROR "${log_ERROR}")
    endif()
    file(WRITE ${OUTPUT} "${log_DEBIAN}")
  else()
    dealer_debian_copyright(${INPUT} ${OUTPUT})
  endif()
  return()
endif()

file(REMOVE ${OUTPUT})
# In a process of its own, as a refusal ends the process that runs it.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DCONVERT=ON -DKIND=${KIND} -DINPUT=${INPUT}
    -DOUTPUT=${OUTPUT} -P ${CMAKE_CURRENT_LIST_FILE}
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)

if(REFUSAL)
  if(status STREQUAL "0" OR EXISTS ${OUTPUT})
    message(FATAL_ERROR "${INPUT} was taken; expected a refusal")
  endif()
  # Messages come wrapped; their words are compared.
  string(REGEX REPLACE "[ \n]+" " " oneLine "${errors}")
  if(NOT oneLine MATCHES "${REFUSAL}")
    message(FATAL_ERROR "the refusal does not say \"${REFUSAL}\":\n${errors}")
  endif()
  return()
endif()

if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${INPUT} was refused:\n${errors}")
endif()
file(READ ${EXPECTED} expected HEX)
file(READ ${OUTPUT} actual HEX)
if(NOT actual STREQUAL expected)
  file(READ ${OUTPUT} actualText)
  message(FATAL_ERROR "${OUTPUT} differs from ${EXPECTED}:\n${actualText}")
endif()
