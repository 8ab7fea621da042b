# Cross build for Linux on 64-bit Arm, as on Debian (g++-aarch64-linux-gnu),
# tested under qemu-aarch64 (linux-cross.cmake).
set(DECKDEALER_TRIPLET aarch64-linux-gnu)
set(DECKDEALER_QEMU_TARGET aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
