# What an install puts where. On Windows the program stands in one folder
# with its README and licence; elsewhere the program goes where a system
# keeps its games, with its manual page and its Debian-style documents:
#
#   <prefix>/games/dealer
#   <prefix>/share/man/man6/dealer.6.gz
#   <prefix>/share/doc/dealer/copyright
#   <prefix>/share/doc/dealer/changelog.gz

# The newest section of CHANGELOG.md, headed "## <version> (<date>)", is
# this release's: its date is the one that the manual page shows.
file(STRINGS CHANGELOG.md releaseHeading REGEX "^## " LIMIT_COUNT 1)
string(REGEX MATCH "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$" releaseHeading
  "${releaseHeading}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest section of CHANGELOG.md must be headed "
    "\"## ${PROJECT_VERSION} (<date>)\", for this release.")
endif()
set(DEALER_RELEASE_DATE ${CMAKE_MATCH_2})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  CHANGELOG.md LICENSE)

configure_file(man/dealer.6.in dealer.6 @ONLY)

if(WIN32)
  install(TARGETS dealer RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
  return()
endif()

include(GNUInstallDirs)

# Compressed as Debian wants them, by gzip -9n: no name and no time in the
# header, so the bytes depend on the text alone.
find_program(GZIP_PROGRAM gzip)
if(NOT GZIP_PROGRAM)
  message(FATAL_ERROR "gzip, which compresses the manual page, was not found.")
endif()
function(dealer_gzip source compressed)
  execute_process(COMMAND ${GZIP_PROGRAM} -9n -c ${source}
    OUTPUT_FILE ${compressed} RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "gzip could not compress ${source}: ${status}")
  endif()
endfunction()
dealer_gzip(${CMAKE_CURRENT_BINARY_DIR}/dealer.6
  ${CMAKE_CURRENT_BINARY_DIR}/dealer.6.gz)
# The package's changelog is CHANGELOG.md in Debian's format, signed by the
# package's maintainer (packaging.cmake).
include(cmake/debian-changelog.cmake)
dealer_debian_changelog(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md
  "${CPACK_PACKAGE_CONTACT}" ${CMAKE_CURRENT_BINARY_DIR}/changelog)
dealer_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog
  ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

# Debian's machine-readable copyright file, with the licence's own text.
file(READ LICENSE licence)
string(REGEX REPLACE "^.*\nCopyright \\(c\\) ([^\n]*)\n\n" "" permission
  "${licence}")
set(holder ${CMAKE_MATCH_1})
string(REGEX REPLACE "\n$" "" permission "${permission}")
string(REPLACE "\n\n" "\n.\n" permission "${permission}")
string(REPLACE "\n" "\n " permission "${permission}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: dealer

Files: *
Copyright: ${holder}
License: Expat

License: Expat
 ${permission}
")

install(TARGETS dealer RUNTIME DESTINATION games)
# A stripped install (cmake --install --strip, and every package) also
# drops the compilers' notes of their versions, as Debian's packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/dealer\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dealer.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
  ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
