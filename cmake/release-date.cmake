# Dates of releases, which CHANGELOG.md gives as <yyyy>-<mm>-<dd> and which
# stand for midnight UTC of that day.

# The heading of a release's section of CHANGELOG.md,
# "## <version> (<yyyy-mm-dd>)": the version, the year, the month, the day.
set(DEALER_RELEASE_HEADING
  "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")

# dealer_days_since_epoch(<year> <month> <day> <result>)
#
# The number of days from 1970-01-01 to the day, by the proleptic Gregorian
# calendar (Howard Hinnant's days_from_civil). The year is counted from
# March, so that the leap day falls at its end: 153 days make each
# five-month run of 31, 30, 31, 30, 31 days, and a 400-year era has
# 146097 days. Every number here stays positive for years from 1 on.
function(dealer_days_since_epoch year month day result)
  math(EXPR month "1${month} - 100")  # without a leading zero
  math(EXPR day "1${day} - 100")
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

# dealer_debian_date(<year> <month> <day> <result>)
#
# The day as Debian's changelog dates it, at midnight UTC:
# "Tue, 22 Dec 2026 00:00:00 +0000".
function(dealer_debian_date year month day result)
  dealer_days_since_epoch(${year} ${month} ${day} days)
  # 1970-01-01 was a Thursday, weekday 4 counting from Sunday.
  math(EXPR weekday "(${days} + 4) % 7")
  math(EXPR monthIndex "1${month} - 101")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekdayName)
  list(GET months ${monthIndex} monthName)
  set(${result} "${weekdayName}, ${day} ${monthName} ${year} 00:00:00 +0000"
    PARENT_SCOPE)
endfunction()
