# Packages made with cpack in a build directory: a Debian package
# (dealer_<version>_<architecture>.deb) on Linux, an RPM package
# (dealer-<version>-<release>.<architecture>.rpm) with cpack -G RPM, and a
# zip of the program and its documents (dealer-<version>-win32.zip)
# in the Windows build. Every time stamp in them is SOURCE_DATE_EPOCH, or
# midnight UTC of this release's date in CHANGELOG.md where it is not set,
# so that one commit always gives the same bytes (cpack-project-config.cmake).
set(CPACK_PACKAGE_NAME dealer)
set(CPACK_PACKAGE_VENDOR "dealer maintainers")
set(CPACK_PACKAGE_CONTACT
  "dealer maintainers <maintainers@users.noreply.c-seed-fc044d3a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "shuffle, list and deal one deck of playing cards")
# One line of the package's long description per line here.
set(CPACK_PACKAGE_DESCRIPTION "\
An interactive console game that builds one standard 52-card deck
in a fixed order, asks how many times to shuffle it, shuffles it by
random exchanges of card pairs and lists it in four lines of
thirteen cards. It then asks for a table size and deals the cards
from the top of the deck to each player in turn.
The same answer gives the same deck on every run and platform.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE
  ${CMAKE_CURRENT_SOURCE_DIR}/cmake/cpack-project-config.cmake)
# Read there: where the release's documents are, and where the Debian
# package's own are made.
set(CPACK_DEALER_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
set(CPACK_DEALER_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR})
set(CPACK_DEALER_DOCDIR ${CMAKE_INSTALL_DOCDIR})

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_POST_BUILD_SCRIPTS
    ${CMAKE_CURRENT_SOURCE_DIR}/cmake/zip-normalize.cmake)
else()
  set(CPACK_GENERATOR DEB)
  # A packager's prefix, given here or to cpack -D, is kept.
  if(NOT DEFINED CPACK_PACKAGING_INSTALL_PREFIX)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

  # The RPM holds a plain install (install.cmake), with the licence and the
  # documents marked as such (cpack-project-config.cmake). Its Requires are
  # rpmbuild's own findings.
  set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
  set(CPACK_RPM_PACKAGE_RELEASE 1)
  set(CPACK_RPM_PACKAGE_LICENSE MIT)
  set(CPACK_RPM_PACKAGE_GROUP "Amusements/Games/Board/Card")
  string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 first)
  string(TOUPPER "${first}" first)
  string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 rest)
  set(CPACK_RPM_PACKAGE_SUMMARY "${first}${rest}")
  set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
  set(CPACK_RPM_COMPRESSION_TYPE xz)
  # The directories that cpack stages are made as open as the umask lets
  # them be; the package's are rwxr-xr-x under every umask.
  set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  # Not relocatable, as the distributions' own packages are not.
  set(CPACK_PACKAGE_RELOCATABLE OFF)
  # Directories of the system, which the package must not own.
  set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/man /usr/share/man/man6 /opt)
  # The packager, a build host and a build time that are the same on every
  # machine, file times no later than SOURCE_DATE_EPOCH, and none of the
  # links under /usr/lib/.build-id that belong to debug packages.
  set(CPACK_RPM_SPEC_MORE_DEFINE "\
%define packager ${CPACK_PACKAGE_CONTACT}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none")
endif()

include(CPack)

# The source tarball, dealer-<version>.tar.gz with its .sha256, from the
# git commit (dist.cmake): cmake --build <build> --target dist.
add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
    -DFOLDER=${PROJECT_NAME}-${PROJECT_VERSION}
    -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/dist.cmake
  VERBATIM)
