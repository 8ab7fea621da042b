# Absolute install directories, and a DESTDIR in the environment: the
# install test writes only under its own scratch directory.
#
#   cmake -DSOURCE_DIR=<sources> -DSCRATCH=<dir> -DCTEST=<ctest> -P layouts.cmake

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(outside ${SCRATCH}/outside)
check_configure(${SCRATCH}/build -DBUILD_TESTING=ON
  -DCMAKE_INSTALL_BINDIR=${outside}/bin -DCMAKE_INSTALL_MANDIR=${outside}/man
  -DCMAKE_INSTALL_DOCDIR=${outside}/doc)
check_run("build" ${CMAKE_COMMAND} --build ${SCRATCH}/build --target deckdealer)
set(ENV{DESTDIR} ${outside}/destdir)
check_run("the install test, with absolute directories and a DESTDIR"
  ${CTEST} --test-dir ${SCRATCH}/build -R "^install\\." --no-tests=error
  --output-on-failure)
if(EXISTS ${outside})
  file(GLOB_RECURSE written ${outside}/*)
  message(FATAL_ERROR "the install test wrote outside its scratch "
    "directory:\n${written}")
endif()
