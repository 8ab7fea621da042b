# This release: its version is the project's, and the newest section of
# CHANGELOG.md gives its date, which the manual page shows. Configuring
# takes CHANGELOG.md whatever it holds; what cpack would refuse to package
# (cpack-project-config.cmake) is only a warning here.
include(cmake/changelog.cmake)

deckdealer_read_changelog(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md release)
if(NOT release_ERROR STREQUAL "")
  message(WARNING "${release_ERROR}\nThe manual page has no date, and cpack "
    "makes no zip, until that is mended.")
elseif(NOT release_VERSION STREQUAL PROJECT_VERSION)
  message(WARNING "CHANGELOG.md: the newest release is ${release_VERSION}, "
    "but this is version ${PROJECT_VERSION}; cpack makes no zip until the "
    "two agree.")
endif()
set(DECKDEALER_RELEASE_DATE "${release_DATE}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  CHANGELOG.md LICENSE README.md CONTRIBUTING.md)

configure_file(man/deckdealer.6.in deckdealer.6 @ONLY)
