# shellcheck shell=bash
# What CI's steps share: the values and the helpers that more than one
# step file uses. Sourced by .ci/run, in the clone's top directory; a
# helper that one file alone uses sits in that file.
#
# The values that every step may read:
#   scratch   build-ci/, where the steps write what is not a preset's build
#   version   this version, from project() in CMakeLists.txt
#   facts     what cmake/facts.cmake prints: the version, CHANGELOG.md's
#             releases and what is wrong with them
#   arch      the Debian architecture of this machine (amd64)

# The builds that no preset makes (the presets set their own jobs).
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
CTEST_PARALLEL_LEVEL=$(nproc)
scratch="$PWD/build-ci"
# The setup step runs before cmake is installed.
facts=""
version=""
if command -v cmake >/dev/null; then
  facts=$(cmake -P cmake/facts.cmake)
  version=$(sed -n 's/^version //p' <<<"$facts")
fi
arch=$(dpkg --print-architecture 2>/dev/null || true)

# default_build: the build of the README's test command, in build/.
default_build() {
  cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
  cmake --build build >/dev/null
}

# play <program> [<emulator>...]: one whole dialogue, compared byte for
# byte with its transcript (and an empty standard error, and status 0).
play() {
  local program=$1 emulator
  shift
  emulator=$(IFS=';'; echo "$*")
  mkdir -p "$scratch"
  printf '5\n2\n3\n3\n17\n' >"$scratch/dialogue.in"
  cmake -DPROGRAM="$(realpath "$program")" -DEMULATOR="$emulator" \
    -DINPUT="$scratch/dialogue.in" -DACTUAL="$scratch/dialogue.out" \
    -DEXPECTED="$PWD/tests/transcripts/passes_6.out" -P tests/run_transcript.cmake
  echo "played one dialogue with $program: as its transcript"
}

# unpacked_zip <zip>: the Windows zip unpacked in $scratch/zip; prints
# the path of the one folder that it holds.
unpacked_zip() {
  local unpacked="$scratch/zip" zip
  zip=$(realpath "$1")
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  (cd "$unpacked" && cmake -E tar xf "$zip") >&2
  echo "$unpacked/$(basename "$1" .zip)"
}

# play_windows <deckdealer.exe>: the end-to-end suite of the windows
# preset, under Wine as the preset sets it up, on the program given. The
# preset's build is configured for it, and then as it was.
play_windows() {
  cmake --preset windows -DDECKDEALER_TEST_PROGRAM="$(realpath "$1")" >/dev/null
  local status=0
  ctest --preset windows -R '^transcript\.' || status=$?
  cmake --preset windows -DDECKDEALER_TEST_PROGRAM= >/dev/null
  return "$status"
}

# copy_of_sources <directory>: the files of the commit, in a new directory.
copy_of_sources() {
  rm -rf "$1"
  mkdir -p "$1"
  git -c safe.directory='*' archive HEAD | tar -x -C "$1"
}

# fails <log> <command>...: the command must fail; its output goes to <log>.
fails() {
  local log=$1
  shift
  if "$@" >"$log" 2>&1; then
    cat "$log"
    echo "expected to fail: $*" >&2
    return 1
  fi
}

# says <log> <text>: the log holds the text, its lines joined by blanks
# (CMake wraps its messages).
says() {
  if ! tr -s ' \n' '  ' <"$1" | grep -qF -- "$2"; then
    cat "$1"
    echo "expected the output to say: $2" >&2
    return 1
  fi
}

# logged <log> <command>...: runs the command with its output in <log>,
# and shows the log's end on standard error if it fails.
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 50 "$log" >&2; echo "failed: $*" >&2; return 1; }
}

# release_tarball: makes the source tarball, and prints its path.
release_tarball() {
  default_build
  cmake --build build --target dist >/dev/null
  echo "$PWD/build/deckdealer-$version.tar.gz"
}

# release_command: the command that makes a release, as RELEASING.md gives
# it.
release_command() {
  grep -x ' *bash packaging/release' RELEASING.md | sed 's/^ *//'
}

# without_gtest <command>...: the command in a mount namespace where
# GoogleTest is hidden: its headers and its CMake package are empty
# directories. The proof that it is hidden is a configure with the tests
# on, which fails there first.
without_gtest() {
  local empty="$scratch/empty" hide
  mkdir -p "$empty" "$scratch/hidden"
  hide="mount --bind '$empty' /usr/include/gtest &&"
  hide+=" mount --bind '$empty' /usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake/GTest"
  # (Under logged, errexit is off: each check returns its own failure.)
  fails "$scratch/hidden.log" unshare -m sh -c \
    "$hide && cmake -S '$PWD' -B '$scratch/hidden' -DBUILD_TESTING=ON" || return 1
  says "$scratch/hidden.log" 'The tests need GoogleTest' || return 1
  # shellcheck disable=SC2016 # $@ is the inner shell's, expanded there
  unshare -m sh -c "$hide"' && exec "$@"' without_gtest "$@"
}
