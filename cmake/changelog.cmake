# Reading CHANGELOG.md: its newest release, the dates of its releases, and
# the whole history in Debian's changelog format. A section is headed in
# the Keep a Changelog form, or in the project's first form:
#
#   ## [Unreleased]            only above the newest release; left out
#   ## [1.1.0] - 2026-12-23    a release, with subsections:
#   ### Added                    "### <kind of change>", each holding
#   - An item, continued on      "- " items, continued on lines indented
#     lines indented by two.     by two blanks
#
#   ## 1.0.0 (2026-12-22)      a release, with paragraphs and "- " items
#
# Anything above the first section is the file's own introduction, and
# link definitions ("[1.1.0]: <address>") are left out. A date stands for
# midnight UTC of its day.

set(dealer_keep_a_changelog_heading
  "^## \\[([^] ]+)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
set(dealer_first_form_heading
  "^## ([^[ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")

# dealer_days_since_epoch(<yyyy> <mm> <dd> <result>)
#
# The number of days from 1970-01-01 to the day, by the proleptic Gregorian
# calendar (Howard Hinnant's days_from_civil), or "" for a day that does
# not exist or comes before 1970. The year is counted from March, so that
# the leap day falls at its end: 153 days make each five-month run of 31,
# 30, 31, 30, 31 days, and a 400-year era has 146097 days.
function(dealer_days_since_epoch year month day result)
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

# dealer_read_changelog(<markdown> <maintainer> <prefix>)
#
# Reads <markdown> and sets, in the caller's scope:
#   <prefix>_VERSION, <prefix>_DATE  the newest release and its yyyy-mm-dd
#   <prefix>_DAYS                    its date, in days since 1970-01-01
#   <prefix>_DEBIAN                  every release as an entry of Debian's
#                                    changelog, signed by <maintainer>
#   <prefix>_ERROR                   "" or the first thing it could not read,
#                                    as "<file>:<line>: expected ..."
# Markdown's code quotes are dropped; every other character stays as it
# stands. A paragraph or a "- " item of a release is an item of its entry,
# and a subsection an item that holds its own items, as "- " lines.
function(dealer_read_changelog markdown maintainer prefix)
  file(READ ${markdown} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "`" "" text "${text}")
  foreach(field VERSION DATE DAYS DEBIAN ERROR)
    set(${prefix}_${field} "" PARENT_SCOPE)
  endforeach()

  set(debian "")
  set(signature "")  # the signature of the entry being written
  set(unreleased FALSE)
  set(subsection "")
  set(itemOpen FALSE)
  set(error "")
  set(lineNumber 0)
  # Line by line with string(FIND), not as a CMake list, which would split
  # at semicolons and join lines inside square brackets.
  while(error STREQUAL "" AND NOT text STREQUAL "")
    math(EXPR lineNumber "${lineNumber} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()
    set(here "${markdown}:${lineNumber}: expected")

    # if() tries every condition, and a failed match clears CMAKE_MATCH_<n>.
    set(heading FALSE)
    if(line MATCHES "${dealer_keep_a_changelog_heading}")
      set(heading TRUE)
    elseif(line MATCHES "${dealer_first_form_heading}")
      set(heading TRUE)
    endif()

    if(heading)
      set(version ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_2})
      set(month ${CMAKE_MATCH_3})
      set(day ${CMAKE_MATCH_4})
      dealer_days_since_epoch(${year} ${month} ${day} days)
      if(days STREQUAL "")
        string(CONCAT error "${here} a date that exists, from 1970 on, as "
          "<yyyy-mm-dd>; found:\n${line}")
        break()
      endif()
      if(signature STREQUAL "")
        set(${prefix}_VERSION ${version} PARENT_SCOPE)
        set(${prefix}_DATE ${year}-${month}-${day} PARENT_SCOPE)
        set(${prefix}_DAYS ${days} PARENT_SCOPE)
      endif()
      string(APPEND debian "${signature}"
        "dealer (${version}) unstable; urgency=medium\n\n")
      # Debian's date of the day, "Tue, 22 Dec 2026 00:00:00 +0000";
      # 1970-01-01 was a Thursday, weekday 4 counting from Sunday.
      math(EXPR weekday "(${days} + 4) % 7")
      math(EXPR month "1${month} - 101")
      set(weekdays Sun Mon Tue Wed Thu Fri Sat)
      set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
      list(GET weekdays ${weekday} weekday)
      list(GET months ${month} month)
      string(CONCAT signature "\n -- ${maintainer}  ${weekday}, ${day} "
        "${month} ${year} 00:00:00 +0000\n\n")
      set(unreleased FALSE)
      set(subsection "")
      set(itemOpen FALSE)
    elseif(line STREQUAL "## [Unreleased]" AND signature STREQUAL "")
      set(unreleased TRUE)
    elseif(line MATCHES "^ *## ")
      string(CONCAT error "${here} a release heading \"## [<version>] - "
        "<yyyy-mm-dd>\", or \"## [Unreleased]\" above every release; "
        "found:\n${line}")
    elseif(signature STREQUAL "" OR unreleased)
      # the introduction, or changes not yet released
    elseif(line MATCHES "^ *$")
      set(itemOpen FALSE)  # between items
    elseif(line MATCHES "^### ([^ #].*)$")
      set(subsection "${CMAKE_MATCH_1}")
      string(APPEND debian "  * ${subsection}:\n")
      set(itemOpen FALSE)
    elseif(line MATCHES "^\\[[^]]+\\]: ")
      # a link definition, which Markdown does not show
    elseif(line MATCHES "^ *(#|[*+] |[0-9]+[.)] |```|>)|^ +- |\t")
      string(CONCAT error "${here} a paragraph, a \"- \" item or a "
        "\"### <kind of change>\" subsection of \"- \" items, each continued "
        "on lines indented by two blanks; found:\n${line}")
    elseif(NOT subsection STREQUAL "")
      if(line MATCHES "^- (.*)$")
        string(APPEND debian "    - ${CMAKE_MATCH_1}\n")
        set(itemOpen TRUE)
      elseif(itemOpen)
        string(STRIP "${line}" line)
        string(APPEND debian "      ${line}\n")
      else()
        string(CONCAT error "${here} a \"- \" item under \"### "
          "${subsection}\"; found:\n${line}")
      endif()
    elseif(line MATCHES "^- " OR NOT itemOpen)
      string(REGEX REPLACE "^- " "" line "${line}")
      string(APPEND debian "  * ${line}\n")
      set(itemOpen TRUE)
    else()
      string(STRIP "${line}" line)
      string(APPEND debian "    ${line}\n")
    endif()
  endwhile()

  if(error STREQUAL "" AND signature STREQUAL "")
    string(CONCAT error "${markdown}: expected at least one release "
      "heading \"## [<version>] - <yyyy-mm-dd>\"; found none.")
  endif()
  if(NOT error STREQUAL "")
    set(${prefix}_ERROR "${error}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "\n\n$" "\n" signature "${signature}")
  set(${prefix}_DEBIAN "${debian}${signature}" PARENT_SCOPE)
endfunction()
