#!/usr/bin/env bash
# Catches a cross build that needs to run what it makes: as dpkg makes one,
# with no toolchain file and so no emulator, its tests are built, to be
# listed only when ctest runs them. (The aarch64 preset runs the same
# tests under an emulator.)
#
#   bash cross_without_emulator.sh <sources> <scratch>
set -eu
# shellcheck source=tests/checks/lib.sh
source "$(dirname "$0")/lib.sh"
rm -rf "$2" && mkdir -p "$2"
export TMPDIR=$2
quietly configure cmake -S "$1" -B "$2/build" -DCMAKE_SYSTEM_NAME=Linux \
  -DCMAKE_SYSTEM_PROCESSOR=aarch64 -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc \
  -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ -DGTEST_SOURCE_DIR=/usr/src/googletest
quietly "the cross build with its tests" cmake --build "$2/build"
