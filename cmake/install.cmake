# What an install puts where, in components that the packages choose from
# (cpack-project-config.cmake). A plain install (cmake --install) follows
# the GNU layout of GNUInstallDirs, which each system's conventions fill in:
#
#   ${CMAKE_INSTALL_BINDIR}/dealer                  component program
#   ${CMAKE_INSTALL_MANDIR}/man6/dealer.6.gz        component manual
#   ${CMAKE_INSTALL_DOCDIR}/LICENSE, README.md,     component documents
#     CHANGELOG.md
#
# The Debian package alone holds the program where Debian keeps its games,
# and the documents that Debian's own tools would otherwise make:
#
#   games/dealer                                    component debian
#   ${CMAKE_INSTALL_DOCDIR}/copyright, changelog.gz
#
# On Windows the program stands in one folder with its README, licence,
# changelog and guide for contributors, as text files that Windows opens.

if(WIN32)
  # The same text with Windows' line ends, under a name that it opens. The
  # README names the documents by the names that they have here; the others
  # speak of the source tree, and keep its names.
  function(dealer_windows_text source name)
    file(READ ${source} text)
    if(name STREQUAL "README.txt")
      string(REPLACE "`LICENSE`" "`LICENSE.txt`" text "${text}")
      string(REPLACE "CHANGELOG.md" "CHANGELOG.txt" text "${text}")
      string(REPLACE "CONTRIBUTING.md" "CONTRIBUTING.txt" text "${text}")
    endif()
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name} "${text}")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name} DESTINATION .)
  endfunction()
  install(TARGETS dealer RUNTIME DESTINATION .)
  dealer_windows_text(README.md README.txt)
  dealer_windows_text(LICENSE LICENSE.txt)
  dealer_windows_text(CHANGELOG.md CHANGELOG.txt)
  dealer_windows_text(CONTRIBUTING.md CONTRIBUTING.txt)
  return()
endif()

# dealer_install_program(<directory> <component> [EXCLUDE_FROM_ALL])
#
# Installs the program. A stripped install (cmake --install --strip, and
# every package) also drops the compilers' notes of their versions, as
# Debian's packages do, where there is an objcopy to do it.
function(dealer_install_program directory component)
  install(TARGETS dealer RUNTIME DESTINATION ${directory}
    COMPONENT ${component} ${ARGN})
  if(NOT CMAKE_OBJCOPY)
    return()
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      set(program \"${directory}/$<TARGET_FILE_NAME:dealer>\")
      if(NOT IS_ABSOLUTE \"\${program}\")
        set(program \"\${CMAKE_INSTALL_PREFIX}/\${program}\")
      endif()
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component} ${ARGN})
endfunction()

include(cmake/gzip.cmake)
dealer_gzip(${CMAKE_CURRENT_BINARY_DIR}/dealer.6
  ${CMAKE_CURRENT_BINARY_DIR}/dealer.6.gz)

dealer_install_program(${CMAKE_INSTALL_BINDIR} program)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dealer.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT manual)
install(FILES LICENSE README.md CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documents)

# The Debian package's copyright file and changelog are made by cpack, for
# that package alone (debian-documents.cmake).
dealer_install_program(games debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright
  ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
