#!/usr/bin/env bash
# Catches a shell script of CI or the packaging that shellcheck faults: each
# file that git tracks, or that is new and not ignored, whose first line
# names a shell, with the files that each sources, as it sources them: a
# .ci step file that .ci/run does not source by name is a fault too, as
# it would go unread.
#
#   bash shellcheck.sh <sources>
set -eu
cd "$1"
scripts=()
while IFS= read -r file; do
  case $(head -n 1 "$file") in
    '#!/bin/sh'* | '#!/usr/bin/env bash'* | '#!/bin/bash'*) scripts+=("$file") ;;
  esac
done < <(git ls-files --cached --others --exclude-standard .ci packaging tests bench)
for file in .ci/steps/*.sh .ci/lib.sh; do
  grep -qx "source $file" .ci/run || { echo "$file: .ci/run does not source it by name"; exit 1; }
done
shellcheck --external-sources --check-sourced "${scripts[@]}"
