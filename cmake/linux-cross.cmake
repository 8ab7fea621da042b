# Cross build for Linux on another processor, with Debian's cross compiler
# for DECKDEALER_TRIPLET (g++-<triplet>), which the presets set:
#
#   aarch64-linux-gnu  64-bit Arm, where char is unsigned
#   s390x-linux-gnu    IBM Z, big-endian
#
# The tests run under qemu-user, named as the emulator, so that no binfmt
# handler is needed and a missing emulator fails every test rather than
# going unseen. It takes the target's C and C++ libraries from
# /usr/<triplet>, the cross compiler's own, and LD_LIBRARY_PATH keeps them
# first: where the target's own packages are installed too (libc6:arm64,
# which a Debian cross build needs), /etc/ld.so.cache lists their
# libraries, and the loader of one glibc with the C library of another
# leaves a forked child hanging.
set(CMAKE_SYSTEM_NAME Linux)
# (try_compile reads this file again, in a project of its own.)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DECKDEALER_TRIPLET)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${DECKDEALER_TRIPLET}")

set(CMAKE_C_COMPILER ${DECKDEALER_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${DECKDEALER_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${DECKDEALER_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR}
  -L /usr/${DECKDEALER_TRIPLET} -E LD_LIBRARY_PATH=/usr/${DECKDEALER_TRIPLET}/lib)

# GoogleTest is compiled from Debian's sources with this compiler.
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
