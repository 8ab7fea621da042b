# The end-to-end and interactive tests run the program that
# DECKDEALER_TEST_PROGRAM gives them: the one built passes them, and one
# that writes a card wrong fails each suite.
#
#   cmake -DSOURCE_DIR=<sources> -DSCRATCH=<dir> -DCTEST=<ctest>
#         -DPROGRAM=<the program built> -P given_program.cmake

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(build ${SCRATCH}/build)
set(wrong ${SCRATCH}/wrong-card)
file(WRITE ${wrong} "#!/bin/sh\n\"${PROGRAM}\" \"$@\" | sed -u 's/ Kc / Kd /'\n")
file(CHMOD ${wrong} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(suites "^transcript\\." "/DialogueTest\\.")

check_configure(${build} -DBUILD_TESTING=ON -DDECKDEALER_TEST_PROGRAM=${PROGRAM})
check_run("build" ${CMAKE_COMMAND} --build ${build} --target interactive_tests)
foreach(suite IN LISTS suites)
  check_run("the tests ${suite} on the program given" ${CTEST}
    --test-dir ${build} -R ${suite} --no-tests=error --output-on-failure)
endforeach()

check_run("configure" ${CMAKE_COMMAND} ${build} -DDECKDEALER_TEST_PROGRAM=${wrong})
check_run("build" ${CMAKE_COMMAND} --build ${build} --target interactive_tests)
foreach(suite IN LISTS suites)
  check_fails("the tests ${suite} on a program that writes Kc as Kd"
    ${CTEST} --test-dir ${build} -R ${suite} --no-tests=error)
  if(NOT output MATCHES "tests passed, [1-9][0-9]* tests failed")
    message(FATAL_ERROR "the tests ${suite} did not fail one by one on a "
      "program that writes Kc as Kd:\n${output}")
  endif()
endforeach()
