# deckdealer_gzip(<source> <compressed>)
#
# Compresses as Debian wants its documents and manual pages compressed, by
# gzip -9n: no name and no time in the header, so that the bytes depend on
# the text alone.
find_program(GZIP_PROGRAM gzip)
if(NOT GZIP_PROGRAM)
  message(FATAL_ERROR "gzip, which compresses the manual page, was not found.")
endif()
function(deckdealer_gzip source compressed)
  execute_process(COMMAND ${GZIP_PROGRAM} -9n -c ${source}
    OUTPUT_FILE ${compressed} RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "gzip could not compress ${source}: ${status}")
  endif()
endfunction()
