# GoogleTest for the tests: compiled from its sources with the project's own
# compiler and standard library when GTEST_SOURCE_DIR names them (the
# Windows cross build, the libc++ build), found installed otherwise.
if(GTEST_SOURCE_DIR)
  set(BUILD_GMOCK OFF CACHE BOOL "deckdealer's tests use no GoogleMock" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "deckdealer installs no GoogleTest" FORCE)
  add_subdirectory(${GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
  # Older GoogleTest releases define no namespaced targets of their own.
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR
      "The tests need GoogleTest, which was not found. Install it (on Debian "
      "or Ubuntu: sudo apt-get install libgtest-dev), or configure with "
      "-DBUILD_TESTING=OFF to build the program alone.")
  endif()
endif()
include(GoogleTest)
