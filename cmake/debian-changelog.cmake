# dealer_debian_changelog(<markdown> <maintainer> <output>)
#
# Writes the changelog that a Debian package of its own (a native one)
# carries, in Debian's format, from CHANGELOG.md: one entry for each section
# headed "## <version> (<yyyy-mm-dd>)", its paragraphs and list items as
# the entry's items, signed by <maintainer> on the section's date.
function(dealer_debian_changelog markdown maintainer output)
  file(READ ${markdown} text)
  # The text is cut into a list of lines, so the list separator it holds
  # is kept aside until the end, and Markdown's code quotes are dropped.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "`" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(changelog "")
  set(signature "")
  set(itemOpen FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$")
      string(APPEND changelog "${signature}")
      string(APPEND changelog
        "dealer (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
      dealer_debian_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
        date)
      set(signature "\n -- ${maintainer}  ${date}\n\n")
      set(itemOpen FALSE)
    elseif(signature STREQUAL "" OR line STREQUAL "")
      set(itemOpen FALSE)  # before the first release, or between items
    elseif(line MATCHES "^- " OR NOT itemOpen)
      string(REGEX REPLACE "^- " "" line "${line}")
      string(APPEND changelog "  * ${line}\n")
      set(itemOpen TRUE)
    else()
      string(STRIP "${line}" line)
      string(APPEND changelog "    ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" signature "${signature}")
  string(APPEND changelog "${signature}")
  string(REPLACE "<semicolon>" ";" changelog "${changelog}")
  file(WRITE ${output} "${changelog}")
endfunction()

# The day <year>-<month>-<day> as Debian's changelog dates it, at midnight
# UTC: "Tue, 22 Dec 2026 00:00:00 +0000".
function(dealer_debian_date year month day result)
  math(EXPR month "1${month} - 100")  # without a leading zero
  math(EXPR day "1${day} - 100")
  # The weekday by Sakamoto's method, counting from Sunday: each month's
  # offset, with January and February counted in the year before.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday
    "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekdayName)
  list(GET months ${index} monthName)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${result} "${weekdayName}, ${day} ${monthName} ${year} 00:00:00 +0000"
    PARENT_SCOPE)
endfunction()
