# Catches a release date that configure takes though it is no day of the
# calendar, or whose time is not midnight UTC of that day. Each row is a
# date and the seconds since 1970 that `date -u -d <date> +%s` gives, or
# "none" where configure must stop, naming DECKDEALER_RELEASE_DATE.
#
#   cmake -DMODULE=<cmake/release-date.cmake> -DSCRATCH=<folder> -P release_date.cmake
set(rows 1970-01-01=0 2027-01-03=1798934400 2024-02-29=1709164800
  2000-02-29=951782400 2100-03-01=4107542400
  2027-02-30=none 2100-02-29=none 2027-04-31=none 2027-13-01=none
  2027-00-10=none 2027-01-00=none 2027-1-3x=none)
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/time.cmake
  "include(${MODULE})\nmessage(\"\${DECKDEALER_RELEASE_TIME}\")\n")
set(wrong "")
foreach(row IN LISTS rows)
  string(REPLACE "=" ";" row "${row}")
  list(GET row 0 date)
  list(GET row 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DDECKDEALER_RELEASE_DATE=${date}
      -P ${SCRATCH}/time.cmake
    RESULT_VARIABLE status ERROR_VARIABLE said)
  string(STRIP "${said}" said)
  if(expected STREQUAL "none")
    if(status EQUAL 0 OR NOT said MATCHES "DECKDEALER_RELEASE_DATE: ")
      string(APPEND wrong "  ${date}: taken, as ${said}, not refused\n")
    endif()
  elseif(NOT status EQUAL 0 OR NOT said STREQUAL expected)
    string(APPEND wrong "  ${date}: ${said}, not ${expected}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "release dates read wrong:\n${wrong}")
endif()
