# Steps: other processors and Windows.

step_windows() {
  use_wine
  mkdir -p "$WINEPREFIX"
  wineboot --init </dev/null >/dev/null 2>&1
  cmake --workflow --preset windows
  local type
  type=$(file -b build-windows/deckdealer.exe)
  echo "$type"
  case "$type" in
    PE32\ executable\ \(console\)\ Intel\ 80386*) ;;
    *) echo "deckdealer.exe is not a 32-bit Windows console program" >&2; return 1 ;;
  esac

  (cd build-windows && cpack)
  local zip unpacked="$scratch/zip"
  zip=deckdealer-$version-win32
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  (cd "$unpacked" && cmake -E tar xf "$PWD/../../build-windows/$zip.zip")
  (cd "$unpacked" && find . -type f | sort)
  # Every document of the folder with Windows' line ends, and every file
  # that its README names in the folder.
  local document name
  for document in LICENSE CHANGELOG.md CONTRIBUTING.md; do
    sed 's/$/\r/' "$document" | cmp - "$unpacked/$zip/${document%.md}.txt"
  done
  for name in $(grep -oE '\b(LICENSE|README|CHANGELOG|CONTRIBUTING)\.(md|txt)\b|`LICENSE`' \
    "$unpacked/$zip/README.txt" | tr -d '`' | sort -u); do
    test -f "$unpacked/$zip/$name" || { echo "README.txt names $name" >&2; return 1; }
  done
  play "$unpacked/$zip/deckdealer.exe" wine

  # Under umask 077 the same zip.
  cp "build-windows/$zip.zip" "$scratch/umask-022.zip"
  (cd build-windows && umask 077 && cpack)
  cmp "$scratch/umask-022.zip" "build-windows/$zip.zip"
}

step_no-emulator() {
  # A cross build as dpkg's is made, with no toolchain file and so no
  # emulator: its test programs are built, not run.
  local build="$scratch/no-emulator"
  rm -rf "$build"
  cmake -S . -B "$build" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ \
    -DGTEST_SOURCE_DIR=/usr/src/googletest
  cmake --build "$build"
  cmake "$build" -DCMAKE_CROSSCOMPILING_EMULATOR="qemu-aarch64;-L;/usr/aarch64-linux-gnu;-E;LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib"
  cmake --build "$build"
  ctest --test-dir "$build" --output-on-failure --no-tests=error
}

# cross <preset> <triplet> <qemu>: the suite under the emulator, and one
# dialogue played through it with "\n" line ends.
cross() {
  cmake --workflow --preset "$1"
  file -b "build-$1/deckdealer"
  play "build-$1/deckdealer" "$3" -L "/usr/$2" -E "LD_LIBRARY_PATH=/usr/$2/lib"
}
step_aarch64() { cross aarch64 aarch64-linux-gnu qemu-aarch64; }
step_s390x() { cross s390x s390x-linux-gnu qemu-s390x; }
step_i686() { cross i686 i686-linux-gnu qemu-i386; }
