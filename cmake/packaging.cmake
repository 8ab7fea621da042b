# Packages made with cpack in a build directory: a Debian package
# (dealer_<version>_<arch>.deb) on Linux, and a zip of the program and its
# README (dealer-<version>-win32.zip) in the Windows build.
set(CPACK_PACKAGE_NAME dealer)
set(CPACK_PACKAGE_VENDOR "dealer maintainers")
set(CPACK_PACKAGE_CONTACT
  "dealer maintainers <maintainers@users.noreply.c-seed-fc044d3a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "shuffle, list and deal one deck of playing cards")
set(CPACK_PACKAGE_DESCRIPTION
  "An interactive console program that builds one standard 52-card deck, \
shuffles it by random exchanges of card pairs, lists it in four lines of \
thirteen cards and deals it into hands. The same answer gives the same deck \
on every run and platform.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
