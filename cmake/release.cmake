# This release: its version is the project's, and the newest section of
# CHANGELOG.md gives its date.
include(cmake/release-date.cmake)

# The newest section of CHANGELOG.md, headed "## <version> (<date>)", is
# this release's: its date is the one that the manual page shows, and the
# time of the packages' files unless SOURCE_DATE_EPOCH gives another.
file(STRINGS CHANGELOG.md releaseHeading REGEX "^## " LIMIT_COUNT 1)
string(REGEX MATCH "${DEALER_RELEASE_HEADING}" releaseHeading
  "${releaseHeading}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: expected its newest section to be "
    "headed \"## ${PROJECT_VERSION} (<yyyy-mm-dd>)\", for this release.")
endif()
set(DEALER_RELEASE_DATE ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
dealer_days_since_epoch(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
  releaseDays)
math(EXPR DEALER_RELEASE_TIME "${releaseDays} * 86400")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  CHANGELOG.md LICENSE README.md)

configure_file(man/dealer.6.in dealer.6 @ONLY)

