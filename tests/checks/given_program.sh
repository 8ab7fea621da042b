#!/usr/bin/env bash
# Catches end-to-end or interactive tests that do not run the program that
# DECKDEALER_TEST_PROGRAM gives them, or that fail a right one behind a
# wrapper: the program built passes them, given so, and so does a shell
# that runs it without exec; one that writes a card wrong fails them one
# by one.
#
#   bash given_program.sh <sources> <scratch> <the program built>
set -eu
# shellcheck source=tests/checks/lib.sh
source "$(dirname "$0")/lib.sh"
sources=$1 scratch=$2 program=$3
build=$scratch/build wrapped=$scratch/wrapped wrong=$scratch/wrong-card
rm -rf "$scratch" && mkdir -p "$scratch"
export TMPDIR=$scratch
# shellcheck disable=SC2016 # "$@" is the wrapper's own
printf '#!/bin/sh\n"%s" "$@" | sed -u "s/ Kc / Kd /"\n' "$program" >"$wrong"
# shellcheck disable=SC2016 # as above
printf '#!/bin/sh\n"%s" "$@"\n' "$program" >"$wrapped"
chmod +x "$wrong" "$wrapped"
suites=('^transcript\.' 'DialogueTest\.')

quietly configure cmake -S "$sources" -B "$build" -DBUILD_TESTING=ON
for given in "$program" "$wrapped"; do
  quietly configure cmake "$build" -DDECKDEALER_TEST_PROGRAM="$given"
  quietly build cmake --build "$build" --target interactive_tests
  quietly "the tests on $given" ctest --test-dir "$build" -j "$(nproc)" -R '^(transcript|interactive|documents)\.' \
    --no-tests=error --output-on-failure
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
