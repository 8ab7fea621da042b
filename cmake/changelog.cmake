# Reading CHANGELOG.md: the version and the date of its newest release,
# headed in the Keep a Changelog form:
#
#   ## [Unreleased]            changes not yet released, above every release
#   ## [2.0.0] - 2026-12-24    a release
#
# A date stands for midnight UTC of its day.

# deckdealer_days_since_epoch(<yyyy> <mm> <dd> <result>)
#
# The number of days from 1970-01-01 to the day, by the proleptic Gregorian
# calendar (Howard Hinnant's days_from_civil), or "" for a day that does
# not exist or comes before 1970. The year is counted from March, so that
# the leap day falls at its end: 153 days make each five-month run of 31,
# 30, 31, 30, 31 days, and a 400-year era has 146097 days.
function(deckdealer_days_since_epoch year month day result)
  set(${result} "" PARENT_SCOPE)
  # The digits are read with a leading 1, so that no zero leads them.
  math(EXPR year "1${year} - 10000")
  math(EXPR month "1${month} - 100")
  math(EXPR day "1${day} - 100")
  set(monthLengths 31 28 31 30 31 30 31 31 30 31 30 31)
  if(year LESS 1970 OR month LESS 1 OR month GREATER 12 OR day LESS 1)
    return()
  endif()
  math(EXPR index "${month} - 1")
  list(GET monthLengths ${index} length)
  math(EXPR by4 "${year} % 4")
  math(EXPR by100 "${year} % 100")
  math(EXPR by400 "${year} % 400")
  if(month EQUAL 2 AND by4 EQUAL 0 AND (NOT by100 EQUAL 0 OR by400 EQUAL 0))
    set(length 29)
  endif()
  if(day GREATER length)
    return()
  endif()

  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR yearOfEra "${year} - ${era} * 400")
  math(EXPR dayOfYear "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR dayOfEra
    "${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear}")
  # 719468 days lie between 0000-03-01, where the eras start, and 1970-01-01.
  math(EXPR days "${era} * 146097 + ${dayOfEra} - 719468")
  set(${result} ${days} PARENT_SCOPE)
endfunction()

# deckdealer_read_changelog(<markdown> <prefix>)
#
# Reads <markdown> and sets, in the caller's scope:
#   <prefix>_VERSION, <prefix>_DATE  the newest release and its yyyy-mm-dd
#   <prefix>_DAYS                    its date, in days since 1970-01-01
#   <prefix>_ERROR                   "" or what it could not read, as
#                                    "<file>: expected ..."
#   <prefix>_RELEASES                every release heading's version and
#                                    date, newest first, as "<version>
#                                    <date>" items, whatever the dates
#   <prefix>_UNRELEASED              the number of "- " items above the
#                                    newest release
function(deckdealer_read_changelog markdown prefix)
  foreach(field VERSION DATE DAYS ERROR)
    set(${prefix}_${field} "" PARENT_SCOPE)
  endforeach()
  file(READ ${markdown} text)
  string(REPLACE "\r\n" "\n" text "\n${text}")
  string(REGEX REPLACE "\n## \\[[0-9].*" "" unreleased "${text}")
  string(REGEX MATCHALL "\n- " items "${unreleased}")
  list(LENGTH items count)
  set(${prefix}_UNRELEASED ${count} PARENT_SCOPE)
  string(REGEX MATCHALL "\n## \\[[0-9][^]\n ]*\\] - [^\n]*" headings
    "${text}")
  set(releases "")
  foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^\n## \\[([^]]*)\\] - (.*)$" "\\1 \\2" release
      "${heading}")
    list(APPEND releases "${release}")
  endforeach()
  set(${prefix}_RELEASES "${releases}" PARENT_SCOPE)
  # The first heading of a release: its version starts with a digit, and
  # "[Unreleased]" does not.
  string(REGEX MATCH "\n## \\[[0-9][^\n]*" heading "${text}")
  string(STRIP "${heading}" heading)
  if(NOT heading MATCHES
      "^## \\[([^] ]+)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(${prefix}_ERROR "${markdown}: expected a release heading \"## \
[<version>] - <yyyy-mm-dd>\" below any \"## [Unreleased]\"; found \
\"${heading}\"." PARENT_SCOPE)
    return()
  endif()
  set(version ${CMAKE_MATCH_1})
  set(date ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
  deckdealer_days_since_epoch(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
    days)
  if(days STREQUAL "")
    set(${prefix}_ERROR "${markdown}: expected a date that exists, from \
1970 on, in \"${heading}\"." PARENT_SCOPE)
    return()
  endif()
  set(${prefix}_VERSION ${version} PARENT_SCOPE)
  set(${prefix}_DATE ${date} PARENT_SCOPE)
  set(${prefix}_DAYS ${days} PARENT_SCOPE)
endfunction()
