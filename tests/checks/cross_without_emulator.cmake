# A cross build as dpkg makes one, with no toolchain file and so no
# emulator: its tests are built, and listed only when ctest runs them.
# (The aarch64 preset runs the same tests under an emulator.)
#
#   cmake -DSOURCE_DIR=<sources> -DSCRATCH=<dir> -P cross_without_emulator.cmake

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

check_configure(${SCRATCH}/build -DCMAKE_SYSTEM_NAME=Linux
  -DCMAKE_SYSTEM_PROCESSOR=aarch64 -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc
  -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++
  -DGTEST_SOURCE_DIR=/usr/src/googletest)
check_run("the cross build with its tests" ${CMAKE_COMMAND} --build
  ${SCRATCH}/build)
