#!/usr/bin/env bash
# Catches a cpack that makes an empty zip, where the build folder's path
# holds a character that it reads as a pattern, rather than refusing.
#
#   bash cpack_path.sh <sources> <scratch>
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
