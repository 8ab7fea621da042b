# The 64-bit Windows console program, whose tests run under Wine on any
# x86-64 Linux, whether or not its kernel runs 32-bit programs:
#
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# Debian keeps Wine's 64-bit loader out of PATH. Its "wine" starts the
# 32-bit loader wherever wine32 is installed, and that loader then fails
# on a kernel that runs no 32-bit programs, whatever the program's size.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
