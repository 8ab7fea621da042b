#!/usr/bin/env bash
# Catches a source tarball (the dist target) that is not the commit: a file
# missing or one too many, a checksum
# beside it that does not hold, README commands that fail where it is
# unpacked, or a dist there that does not say it needs a git checkout.
#
#   bash dist.sh <sources> <build> <scratch> <version>
set -eu
# shellcheck source=tests/checks/lib.sh
source "$(dirname "$0")/lib.sh"
sources=$1 build=$2 scratch=$3 name=deckdealer-$4
tarball=$build/$name.tar.gz
rm -rf "$scratch" && mkdir -p "$scratch/unpacked"
export TMPDIR=$scratch LC_ALL=C
quietly dist cmake --build "$build" --target dist
(cd "$build" && sha256sum --quiet -c "$name.tar.gz.sha256")

git -C "$sources" ls-tree -r --name-only HEAD | sed "s|^|$name/|" | sort >"$scratch/committed"
tar -tzf "$tarball" | grep -v '/$' | sort >"$scratch/listed"
if ! diff -u "$scratch/committed" "$scratch/listed" >"$scratch/files.diff"; then
  head -n 40 "$scratch/files.diff" | cut -c 1-300
  echo "the tarball's files (+) are not the commit's (-)"
  exit 1
fi

tar -xzf "$tarball" -C "$scratch/unpacked"
export GIT_CEILING_DIRECTORIES=$scratch/unpacked
commands=$(grep '^cmake -S \. -B build ' "$sources/README.md")
[ "$(wc -l <<<"$commands")" = 2 ] ||
  { echo "expected the README's two commands, on lines that begin \"cmake -S . -B build \""; exit 1; }
while read -r command; do
  (cd "$scratch/unpacked/$name" && quietly "the README's command in the unpacked tarball" sh -c "$command" </dev/null)
done <<<"$commands"
if cmake --build "$scratch/unpacked/$name/build" --target dist >"$scratch/dist.log" 2>&1; then
  echo "dist made a tarball in an unpacked tarball"
  exit 1
fi
tr -s ' \n' '  ' <"$scratch/dist.log" | grep -F "is not one (an unpacked tarball is not)" >/dev/null ||
  { tail -n 20 "$scratch/dist.log"; echo "dist in the unpacked tarball did not say that it needs a git checkout"; exit 1; }
