# Cross build of a Windows console program with MinGW-w64, as on Debian
# (g++-mingw-w64-<processor>), for the processor that the toolchain file
# that includes this one sets: mingw-w64-i686.cmake or
# mingw-w64-x86_64.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(mingwTriplet ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

# The -posix variants carry the threads that GoogleTest builds on.
set(CMAKE_C_COMPILER ${mingwTriplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwTriplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwTriplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingwTriplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each executable stands alone, with no MinGW runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# GoogleTest is compiled from Debian's sources with this compiler.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
