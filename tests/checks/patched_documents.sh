#!/usr/bin/env bash
# Catches a build that breaks where a distribution patches CHANGELOG.md or
# LICENSE: whatever they hold, configure, build, test and a plain install
# work, and configure warns, naming the line; cpack refuses the zip, and
# the release stops before it builds anything, in configure's words. Also
# a cpack that makes an empty zip, where the build folder's path holds a
# character that it reads as a pattern, rather than refusing.
#
#   bash patched_documents.sh <sources> <scratch>
set -eu
# shellcheck source=tests/checks/lib.sh
source "$(dirname "$0")/lib.sh"
scratch=$2 copy=$2/sources
rm -rf "$scratch" && mkdir -p "$copy"
export TMPDIR=$scratch
# The sources as they stand, new files among them, in a copy.
(cd "$1" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")

# says <log> <text>: the log says the text, with the lines that CMake
# wraps joined again.
says() {
  tr -s ' \n' '  ' <"$1" | grep -F -- "$2" >/dev/null && return 0
  tail -n 20 "$1" | cut -c 1-300
  echo "expected the output above to say \"$2\""
  exit 1
}

# refuses_zip <build> <text>: cpack in a Windows build fails, saying the
# text, and makes no zip.
refuses_zip() {
  if (cd "$1" && cpack) >"$scratch/cpack.log" 2>&1; then
    echo "cpack made a zip in $1"
    exit 1
  fi
  says "$scratch/cpack.log" "$2"
  if compgen -G "$1/*.zip" >/dev/null; then echo "cpack left a zip in $1"; exit 1; fi
}
windows=(-DBUILD_TESTING=OFF -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/mingw-w64-i686.cmake")

odd="$scratch/out [1]"
quietly configure cmake -S "$copy" -B "$odd" "${windows[@]}"
quietly build cmake --build "$odd"
refuses_zip "$odd" "CPack reads the characters [ ] * ? in its path as a pattern"

printf '# Changelog\n\n### Added\n\n* a change\n\n## [9.9] - 2026-13-01\n' >"$copy/CHANGELOG.md"
echo "Patched by a distribution." >"$copy/LICENSE"
impossible='CHANGELOG.md: expected a date that exists, from 1970 on, in "## [9.9] - 2026-13-01"'
cmake -S "$copy" -B "$scratch/build" -DBUILD_TESTING=ON >"$scratch/configure.log" 2>&1
says "$scratch/configure.log" "$impossible"
quietly build cmake --build "$scratch/build"
quietly "the tests" ctest --test-dir "$scratch/build" --output-on-failure
quietly install cmake --install "$scratch/build" --prefix "$scratch/prefix"
quietly configure cmake -S "$copy" -B "$scratch/win32" "${windows[@]}"
quietly build cmake --build "$scratch/win32"
refuses_zip "$scratch/win32" "CHANGELOG.md: expected a date that exists"
if bash "$copy/packaging/release" >"$scratch/release.log" 2>&1; then
  echo "the release went on with an impossible date in CHANGELOG.md"
  exit 1
fi
if [ "$(cat "$scratch/release.log")" != "release: $copy/$impossible." ]; then
  head -n 20 "$scratch/release.log" | cut -c 1-300
  echo "the release did not stop at once with configure's words, \"release: $copy/$impossible.\""
  exit 1
fi
[ ! -e "$copy/build-release" ] || { echo "the release made $copy/build-release before it stopped"; exit 1; }

# Another version in CHANGELOG.md: a warning, then a refusal.
sed 's/^## \[[0-9][^]]*\]/## [0.0.1]/' "$1/CHANGELOG.md" >"$copy/CHANGELOG.md"
cmake "$scratch/build" >"$scratch/configure.log" 2>&1
says "$scratch/configure.log" "the newest release is 0.0.1"
quietly configure cmake "$scratch/win32"
refuses_zip "$scratch/win32" "expected the newest release to be this build's version"
