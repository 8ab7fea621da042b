# What CI's steps share: the environment they run in and their helpers.
# Sourced by .ci/run, in the clone's top directory.

# The builds that no preset makes (the presets set their own jobs).
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
CTEST_PARALLEL_LEVEL=$(nproc)
sources=$(find deck driver platform tests fuzz bench -name '*.cpp' -o -name '*.h' | sort)
scratch="$PWD/build-ci"
# The version and CHANGELOG.md's releases, as the release command reads
# them; the setup step runs before cmake is installed.
if command -v cmake >/dev/null; then
  facts=$(cmake -P cmake/facts.cmake)
  version=$(sed -n 's/^version //p' <<<"$facts")
fi
arch=$(dpkg --print-architecture 2>/dev/null || true)

# use_wine: the Wine settings of the windows preset, exported.
use_wine() {
  local setting
  while IFS= read -r setting; do
    export "${setting?}"
  done < <(cmake --preset windows -N |
    sed -n '/^Preset environment variables:/,$s/^  \([A-Z_]*\)="\(.*\)"$/\1=\2/p')
}

# default_build: the build of the README's test command, in build/.
default_build() {
  cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
  cmake --build build >/dev/null
}

# play <program> [<emulator>...]: one whole dialogue, compared byte for
# byte with its transcript (and an empty standard error, and status 0). A
# Windows program ends its lines with "\r\n".
play() {
  local program=$1 crlf=OFF emulator
  shift
  emulator=$(IFS=';'; echo "$*")
  case "$program" in *.exe) crlf=ON ;; esac
  mkdir -p "$scratch"
  printf '5\n2\n3\n3\n17\n' >"$scratch/dialogue.in"
  cmake -DPROGRAM="$(realpath "$program")" -DEMULATOR="$emulator" -DCRLF="$crlf" \
    -DINPUT="$scratch/dialogue.in" -DACTUAL="$scratch/dialogue.out" \
    -DEXPECTED="$PWD/tests/transcripts/passes_6.out" -P tests/run_transcript.cmake
  echo "played one dialogue with $program: as its transcript"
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

# lintian_quiet <file>: lintian finds no error and no warning.
lintian_quiet() {
  local status=0
  lintian --pedantic -I -E "$@" >"$scratch/lintian.log" || status=$?
  cat "$scratch/lintian.log"
  if grep -q '^[EW]: ' "$scratch/lintian.log" || [ "$status" != 0 ]; then
    echo "lintian: status $status" >&2
    return 1
  fi
}

# rpmlint_clean <package or recipe>...: rpmlint reports 0 errors and 0
# warnings, and each of .ci/rpmlint.toml's filters hides something that
# rpmlint reports without them.
rpmlint_clean() {
  rpmlint -c .ci/rpmlint.toml "$@" | tee "$scratch/rpmlint.log"
  grep -q ' 0 errors, 0 warnings' "$scratch/rpmlint.log"
  sed '/^Filters = \[/,/^\]/d' .ci/rpmlint.toml >"$scratch/rpmlint-unfiltered.toml"
  rpmlint -c "$scratch/rpmlint-unfiltered.toml" "$@" >"$scratch/rpmlint-unfiltered.log" || true
  local filter status=0
  while read -r filter; do
    if ! grep -q -E ": [EW]: $filter" "$scratch/rpmlint-unfiltered.log"; then
      echo "the rpmlint filter \"$filter\" hides nothing" >&2
      status=1
    fi
  done < <(sed -n '/^Filters = \[/,/^\]/s/^ *"\(.*\)",$/\1/p' .ci/rpmlint.toml)
  return "$status"
}

# play_deb <package> [<emulator>...]: the program of a Debian package,
# unpacked, plays.
play_deb() {
  rm -rf "$scratch/deb-unpacked"
  dpkg-deb -x "$1" "$scratch/deb-unpacked"
  shift
  play "$scratch/deb-unpacked/usr/games/deckdealer" "$@"
}

# release_tarball: makes the source tarball, and prints its path.
release_tarball() {
  default_build
  cmake --build build --target dist >/dev/null
  echo "$PWD/build/deckdealer-$version.tar.gz"
}

# debian_tree <directory>: the source tarball as a Debian source tree in
# <directory> (packaging/debian-tree); prints the tree's path.
debian_tree() {
  local tarball
  tarball=$(release_tarball)
  rm -rf "$1"
  sh packaging/debian-tree "$tarball" "$1"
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
  # shellcheck disable=SC2016
  unshare -m sh -c "$hide"' && exec "$@"' without_gtest "$@"
}
