# DECKDEALER_RELEASE_DATE, checked to be a day of the calendar, and
# DECKDEALER_RELEASE_TIME, midnight UTC of that day in seconds since 1970,
# which the zip's times are where the builder sets no SOURCE_DATE_EPOCH
# (cpack-project-config.cmake): the count of days of the proleptic
# Gregorian calendar, its years begun in March so that a leap day ends
# them.
if(NOT DECKDEALER_RELEASE_DATE MATCHES "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$")
  message(FATAL_ERROR "DECKDEALER_RELEASE_DATE: expected a date as "
    "YYYY-MM-DD; found \"${DECKDEALER_RELEASE_DATE}\".")
endif()
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
# The days of the month: 28 in February but 29 in a leap year, a year
# that 4 divides and 100 does not, or that 400 does.
set(monthDays 31 28 31 30 31 30 31 31 30 31 30 31)
if(month GREATER_EQUAL 1 AND month LESS_EQUAL 12)
  math(EXPR index "${month} - 1")
  list(GET monthDays ${index} lastDay)
  math(EXPR by4 "${year} % 4")
  math(EXPR by100 "${year} % 100")
  math(EXPR by400 "${year} % 400")
  if(month EQUAL 2 AND by4 EQUAL 0 AND (NOT by100 EQUAL 0 OR by400 EQUAL 0))
    set(lastDay 29)
  endif()
endif()
if(NOT DEFINED lastDay OR day LESS 1 OR day GREATER lastDay)
  message(FATAL_ERROR "DECKDEALER_RELEASE_DATE: ${DECKDEALER_RELEASE_DATE} "
    "is no day of the calendar.")
endif()
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
endif()
math(EXPR dayOfYear "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 \
+ ${dayOfYear} - 719468")
math(EXPR DECKDEALER_RELEASE_TIME "${days} * 86400")
