# The source tarball, deckdealer-<version>.tar.gz with its .sha256, from the
# git commit (dist.cmake): cmake --build <build> --target dist.
add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
    -DFOLDER=${PROJECT_NAME}-${PROJECT_VERSION}
    -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/dist.cmake
  VERBATIM)

# The Windows zip, deckdealer-<version>-win32.zip (win64 in a 64-bit
# build), made by cpack in a Windows build: the program and its documents
# in one folder (install.cmake).
# Every time stamp in it is SOURCE_DATE_EPOCH, or midnight UTC of this
# release's date (DECKDEALER_RELEASE_DATE) where it is not set, so that one commit
# always gives the same bytes (cpack-project-config.cmake). The Linux
# packages are made from packaging/ by their own tools (RELEASING.md).
if(NOT WIN32)
  return()
endif()
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "deckdealer maintainers")
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE
  ${CMAKE_CURRENT_SOURCE_DIR}/cmake/cpack-project-config.cmake)
set(CPACK_POST_BUILD_SCRIPTS
  ${CMAKE_CURRENT_SOURCE_DIR}/cmake/zip-normalize.cmake)
# Read there: midnight UTC of the release's date (release.cmake).
set(CPACK_DECKDEALER_RELEASE_TIME ${DECKDEALER_RELEASE_TIME})
include(CPack)
