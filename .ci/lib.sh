# shellcheck shell=bash
# What CI's steps share, sourced by .ci/run in the clone's top directory:
#   scratch   build-ci/, where the steps write what no preset builds
#   version   this version, from project() in CMakeLists.txt
#   arch      the Debian architecture of this machine
# shellcheck source=tests/checks/lib.sh
source tests/checks/lib.sh
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
CTEST_PARALLEL_LEVEL=$(nproc)
scratch="$PWD/build-ci"
# Every tool's temporary files, too, stay in the clone.
export TMPDIR="$scratch/tmp"
version=$(sed -n 's/^project(deckdealer VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture 2>/dev/null || true)

# failed <frame> <line> <text>: prints the step's one FAILED line, at the
# first failure only: the subshells and callers that fail after it, as
# the failure passes through them, stay silent. The place is the step's
# own line, outside this file, that led to the failure.
failed() {
  local frame=$(($1 + 1)) line=$2
  shift 2
  while [ "${BASH_SOURCE[frame]}" = .ci/lib.sh ]; do
    line=${BASH_LINENO[frame]}
    frame=$((frame + 1))
  done
  if [ ! -e "$TMPDIR/failed" ]; then
    echo "FAILED: ${BASH_SOURCE[frame]}:$line: $*" >&2
    : >"$TMPDIR/failed"
  fi
}

# fail <text>: the step fails here, for the reason given.
fail() {
  failed 1 "${BASH_LINENO[0]}" "$*"
  exit 1
}

# play <program> [<emulator>...]: one whole dialogue, byte for byte as
# its transcript, with nothing on standard error and status 0.
play() {
  local program=$1 emulator
  shift
  emulator=$(IFS=';'; echo "$*")
  printf '5\n2\n3\n3\n17\n' >"$scratch/dialogue.in"
  cmake -DPROGRAM="$(realpath "$program")" -DEMULATOR="$emulator" \
    -DINPUT="$scratch/dialogue.in" -DACTUAL="$scratch/dialogue.out" \
    -DEXPECTED="$PWD/tests/transcripts/passes_6.out" -P tests/checks/run_transcript.cmake
  echo "$program plays a whole dialogue as its transcript"
}

# logged <log> <command>...: the command, with its output in <log>, whose
# excerpt (tests/checks/lib.sh) is shown on standard error where it fails.
logged() {
  local log=$1
  shift
  ("$@") >"$log" 2>&1 || { excerpt "$log" >&2; fail "$* (its log: $log)"; }
}

# tests_ran <log>: the build that <log> records ran every test, and passed.
tests_ran() {
  grep -E '^100% tests passed, 0 tests failed out of [1-9]' "$1" ||
    fail "$1 shows no passing run of the tests"
}

# tarball: the source tarball, made in build/; prints its path.
tarball() {
  cmake -S . -B build >/dev/null
  cmake --build build --target dist >/dev/null
  echo "$PWD/build/deckdealer-$version.tar.gz"
}

