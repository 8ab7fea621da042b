# What an install puts where: the GNU layout of GNUInstallDirs, in the
# components program, manual and documents (PACKAGING.md); on Windows, one
# folder with the program and its documents as text files that it opens.

if(WIN32)
  # The same text with Windows' line ends, under a name that it opens. The
  # README names the documents by the names that they have here; the others
  # speak of the source tree, and keep its names.
  function(deckdealer_windows_text source name)
    file(READ ${source} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    if(name STREQUAL "README.txt")
      string(REPLACE "`LICENSE`" "`LICENSE.txt`" text "${text}")
      string(REPLACE "CHANGELOG.md" "CHANGELOG.txt" text "${text}")
      string(REPLACE "CONTRIBUTING.md" "CONTRIBUTING.txt" text "${text}")
    endif()
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name} "${text}")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name} DESTINATION .)
  endfunction()
  install(TARGETS deckdealer RUNTIME DESTINATION .)
  deckdealer_windows_text(README.md README.txt)
  deckdealer_windows_text(LICENSE LICENSE.txt)
  deckdealer_windows_text(CHANGELOG.md CHANGELOG.txt)
  deckdealer_windows_text(CONTRIBUTING.md CONTRIBUTING.txt)
  return()
endif()

install(TARGETS deckdealer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  COMPONENT program)
# A stripped install (cmake --install --strip) also drops the compilers'
# notes of their versions, as Debian's packages do, where there is an
# objcopy to do it.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      set(program \"${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:deckdealer>\")
      if(NOT IS_ABSOLUTE \"\${program}\")
        set(program \"\${CMAKE_INSTALL_PREFIX}/\${program}\")
      endif()
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT program)
endif()

include(cmake/gzip.cmake)
deckdealer_gzip(${CMAKE_CURRENT_BINARY_DIR}/deckdealer.6
  ${CMAKE_CURRENT_BINARY_DIR}/deckdealer.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/deckdealer.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT manual)
install(FILES LICENSE README.md CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documents)
