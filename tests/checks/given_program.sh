#!/usr/bin/env bash
# Catches end-to-end or interactive tests that do not run the program that
# DECKDEALER_TEST_PROGRAM gives them: the program built passes them, given
# so, and one that writes a card wrong fails them one by one.
#
#   bash given_program.sh <sources> <scratch> <the program built>
set -eu
# shellcheck source=tests/checks/lib.sh
source "$(dirname "$0")/lib.sh"
sources=$1 scratch=$2 program=$3
build=$scratch/build wrong=$scratch/wrong-card
rm -rf "$scratch" && mkdir -p "$scratch"
export TMPDIR=$scratch
# shellcheck disable=SC2016 # "$@" is the wrapper's own
printf '#!/bin/sh\n"%s" "$@" | sed -u "s/ Kc / Kd /"\n' "$program" >"$wrong"
chmod +x "$wrong"
suites=('^transcript\.' '/DialogueTest\.')

quietly configure cmake -S "$sources" -B "$build" -DBUILD_TESTING=ON -DDECKDEALER_TEST_PROGRAM="$program"
quietly build cmake --build "$build" --target interactive_tests
for suite in "${suites[@]}"; do
  quietly "the tests $suite on the program given" ctest --test-dir "$build" -R "$suite" --no-tests=error --output-on-failure
done

quietly configure cmake "$build" -DDECKDEALER_TEST_PROGRAM="$wrong"
quietly build cmake --build "$build" --target interactive_tests
for suite in "${suites[@]}"; do
  if ctest --test-dir "$build" -R "$suite" --no-tests=error >"$scratch/wrong.log" 2>&1; then
    echo "the tests $suite pass a program that writes Kc as Kd"
    exit 1
  fi
  grep -E 'tests passed, [1-9][0-9]* tests failed' "$scratch/wrong.log" >/dev/null ||
    { tail -n 20 "$scratch/wrong.log"; echo "the tests $suite did not fail one by one on a program that writes Kc as Kd"; exit 1; }
done
