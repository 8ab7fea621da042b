# Cross build for Linux on IBM Z, which is big-endian, as on Debian
# (g++-s390x-linux-gnu), tested under qemu-s390x (linux-cross.cmake).
set(DECKDEALER_TRIPLET s390x-linux-gnu)
set(DECKDEALER_QEMU_TARGET s390x)
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
