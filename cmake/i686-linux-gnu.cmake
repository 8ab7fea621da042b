# Cross build for Linux on 32-bit x86, as on Debian (g++-i686-linux-gnu),
# tested under qemu-i386 (linux-cross.cmake).
set(DECKDEALER_TRIPLET i686-linux-gnu)
set(DECKDEALER_QEMU_TARGET i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

