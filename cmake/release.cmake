# What this release's version and date stamp: the manual page, and the
# zip's times.
include(${CMAKE_CURRENT_LIST_DIR}/release-date.cmake)
configure_file(man/deckdealer.6.in deckdealer.6 @ONLY)
