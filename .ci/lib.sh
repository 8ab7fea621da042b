# shellcheck shell=bash
# What CI's steps share, sourced by .ci/run in the clone's top directory:
#   scratch   build-ci/, where the steps write what no preset builds
#   version   this version, from project() in CMakeLists.txt
#   arch      the Debian architecture of this machine
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
CTEST_PARALLEL_LEVEL=$(nproc)
scratch="$PWD/build-ci"
# Every tool's temporary files, too, stay in the clone.
export TMPDIR="$scratch/tmp"
version=""
if command -v cmake >/dev/null; then
  version=$(cmake -P cmake/facts.cmake | sed -n 's/^version //p')
fi
arch=$(dpkg --print-architecture 2>/dev/null || true)
# (A clone that another user owns is one that CI made, for a step's user.)
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='*'

# play <program> [<emulator>...]: one whole dialogue, byte for byte as
# its transcript, with nothing on standard error and status 0.
play() {
  local program=$1 emulator
  shift
  emulator=$(IFS=';'; echo "$*")
  printf '5\n2\n3\n3\n17\n' >"$scratch/dialogue.in"
  cmake -DPROGRAM="$(realpath "$program")" -DEMULATOR="$emulator" \
    -DINPUT="$scratch/dialogue.in" -DACTUAL="$scratch/dialogue.out" \
    -DEXPECTED="$PWD/tests/transcripts/passes_6.out" -P tests/run_transcript.cmake
  echo "$program plays a whole dialogue as its transcript"
}

# fail <text>: says where, and why, the step fails.
fail() {
  echo "FAILED: ${BASH_SOURCE[1]}:${BASH_LINENO[0]}: $*" >&2
  return 1
}

# logged <log> <command>...: the command, with its output in <log>, whose
# end is shown where it fails.
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 50 "$log"; fail "$* (its log: $log)"; }
}

# tests_ran <log>: the build that <log> records ran every test, and passed.
tests_ran() { grep -E '^100% tests passed, 0 tests failed out of [1-9]' "$1"; }

# tarball: the source tarball, made in build/; prints its path.
tarball() {
  cmake -S . -B build >/dev/null
  cmake --build build --target dist >/dev/null
  echo "$PWD/build/deckdealer-$version.tar.gz"
}

# release_command: the command that makes a release, as RELEASING.md gives it.
release_command() {
  sed -n 's/^ *\(bash packaging\/release\)$/\1/p' RELEASING.md
}

# without_gtest <command>...: the command where GoogleTest is hidden, its
# headers and its CMake package being empty folders in a mount namespace
# of its own; configure with the tests on must fail there first.
without_gtest() {
  local hide
  hide="mount --bind '$scratch/empty' /usr/include/gtest &&
    mount --bind '$scratch/empty' /usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake/GTest"
  mkdir -p "$scratch/empty"
  if unshare -m sh -c "$hide && cmake -S . -B '$scratch/hidden' -DBUILD_TESTING=ON" \
    >"$scratch/hidden.log" 2>&1; then
    fail "GoogleTest is not hidden: configure with the tests on passed"
  fi
  # shellcheck disable=SC2016 # $@ is the inner shell's
  unshare -m sh -c "$hide"' && exec "$@"' without_gtest "$@"
}

# bookworm <root>: a new Debian 12 system in <root>, with sudo, unpacked
# from one made from the network once for every step that needs one.
bookworm() {
  [ -f "$scratch/bookworm.tar" ] ||
    logged "$scratch/bookworm.log" mmdebstrap --variant=apt --include=sudo bookworm "$scratch/bookworm.tar"
  rm -rf "$1" && mkdir -p "$1" && tar -xf "$scratch/bookworm.tar" -C "$1"
}

# in_system <root> <script>: the script run by root in the system, with
# this clone at /clone.
in_system() {
  mkdir -p "$1/clone"
  cp "$2" "$1/tmp/script"
  unshare -m sh -c "mount --rbind /proc '$1/proc' && mount --rbind /dev '$1/dev' &&
    mount --bind '$PWD' '$1/clone' && env -u TMPDIR chroot '$1' sh -eu /tmp/script"
}
