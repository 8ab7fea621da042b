#!/usr/bin/env bash
# Catches a release command that starts to build in a clone whose path
# holds a blank, which rpmbuild cannot build in: it must stop at once,
# saying why, before it writes anything.
#
#   bash release_path.sh <sources> <scratch>
set -eu
sources=$1 scratch=$2
clone="$scratch/a clone"
rm -rf "$scratch" && mkdir -p "$clone/packaging"
cp "$sources/packaging/release" "$sources/CMakeLists.txt" "$sources/CHANGELOG.md" "$clone/"
mv "$clone/release" "$clone/packaging/"
if (cd "$clone" && bash packaging/release) >"$scratch/release.log" 2>&1; then
  echo "the release ran in \"$clone\""
  exit 1
fi
grep -F 'holds a blank' "$scratch/release.log" >/dev/null ||
  { cat "$scratch/release.log"; echo "the release failed in \"$clone\" without saying that its path holds a blank"; exit 1; }
[ ! -e "$clone/build-release" ] ||
  { echo "the release wrote $clone/build-release before it stopped"; exit 1; }
echo "the release stops at once in a path with a blank"
