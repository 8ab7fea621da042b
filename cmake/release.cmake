# What this release's version and date stamp: the manual page, and the
# zip's times (cpack-project-config.cmake), which are midnight UTC of the
# date where the builder sets no SOURCE_DATE_EPOCH, in seconds since 1970:
# the count of days of the proleptic Gregorian calendar, its years begun in
# March so that a leap day ends them.
if(NOT DECKDEALER_RELEASE_DATE MATCHES "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$")
  message(FATAL_ERROR "DECKDEALER_RELEASE_DATE: expected a date as "
    "YYYY-MM-DD; found \"${DECKDEALER_RELEASE_DATE}\".")
endif()
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
endif()
math(EXPR dayOfYear "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 \
+ ${dayOfYear} - 719468")
math(EXPR DECKDEALER_RELEASE_TIME "${days} * 86400")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  CHANGELOG.md LICENSE README.md CONTRIBUTING.md)

configure_file(man/deckdealer.6.in deckdealer.6 @ONLY)
