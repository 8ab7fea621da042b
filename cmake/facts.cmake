# Prints the facts of this release that the release command and CI need,
# one to a line, from where they stand: the version from project() in
# CMakeLists.txt, the releases from CHANGELOG.md, read as configure reads
# them (changelog.cmake).
#
#   cmake -P cmake/facts.cmake
#
#   version <version>          the project's version
#   release <version> <date>   a release of CHANGELOG.md, newest first
#   unreleased <count>         the number of items above the newest release
#   error <text>               what is wrong with CHANGELOG.md's newest
#                              release, as configure words it
#
# It always succeeds; a reader that needs the newest release stops on an
# error line.

include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

file(STRINGS ${top}/CMakeLists.txt project REGEX "^project\\(")
string(REGEX REPLACE ".* VERSION ([^ )]+).*" "\\1" version "${project}")
deckdealer_read_changelog(${top}/CHANGELOG.md changelog)

set(facts "version ${version}")
foreach(release IN LISTS changelog_RELEASES)
  string(APPEND facts "\nrelease ${release}")
endforeach()
string(APPEND facts "\nunreleased ${changelog_UNRELEASED}")
if(NOT changelog_ERROR STREQUAL "")
  string(APPEND facts "\nerror ${changelog_ERROR}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${facts}")
