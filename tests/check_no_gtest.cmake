# Configures the project with the tests on where GoogleTest cannot be
# found, and expects configure to stop, saying how to install GoogleTest
# and how to build without it.
#
#   cmake -DSOURCE_DIR=<dir> -DSCRATCH=<dir> -DGENERATOR=<generator>
#         -P check_no_gtest.cmake

file(REMOVE_RECURSE ${SCRATCH})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH} -G ${GENERATOR}
    -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
)
if(status STREQUAL "0")
  message(FATAL_ERROR "configure went on without GoogleTest:\n${output}")
endif()
# CMake wraps its messages; their lines are joined again.
string(REGEX REPLACE "[ \n]+" " " joined "${output}")
foreach(advice "sudo apt-get install libgtest-dev" "-DBUILD_TESTING=OFF")
  string(FIND "${joined}" "${advice}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "configure stopped without saying \"${advice}\":\n"
      "${output}")
  endif()
endforeach()
