#!/usr/bin/env bash
# Catches end-to-end or interactive tests that do not run the program that
# DECKDEALER_TEST_PROGRAM gives them, that fail a right one behind a
# wrapper, or that take anything else for the program's wait: the program
# built passes them, given so, and so does a shell that runs it without
# exec, and the dialogues behind each relay (cat through a pipe or a
# FIFO, a relay that polls before it reads); one that writes a card wrong
# fails them one by one; and each program of the table of faults below
# fails the whole dialogue where it stops reading.
#
#   bash given_program.sh <sources> <scratch> <the program built>
set -eu
# shellcheck source=tests/checks/lib.sh
source "$(dirname "$0")/lib.sh"
sources=$1 scratch=$2 program=$3
relay=$(realpath "$(dirname "$0")/relay.py")
build=$scratch/build wrong=$scratch/wrong-card deaf=$scratch/never-reads-the-last
rm -rf "$scratch" && mkdir -p "$scratch"
export TMPDIR=$scratch
# shellcheck disable=SC2016 # "$@" is the wrapper's own
printf '#!/bin/sh\n"%s" "$@" | sed -u "s/ Kc / Kd /"\n' "$program" >"$wrong"
# It passes on the first four answers, then sleeps, keeping the program's
# input open, without reading the fifth.
# shellcheck disable=SC2016 # as above
printf '#!/bin/sh\n{ for a in 1 2 3 4; do read -r a; echo "$a"; done; sleep 60; } | "%s" "$@"\n' \
  "$program" >"$deaf"
# wrapper <name> <program>: a wrapper of each kind around the program.
wrapper() {
  local path
  path=$scratch/$1-$(basename "$2")
  # shellcheck disable=SC2016 # as above
  case $1 in
    wrapped) printf '#!/bin/sh\n"%s" "$@"\n' "$2" ;;
    # (cat, which would outlive the program until its next write, keeps
    # off the program's standard error, so that it ends where the program
    # ends.)
    relayed) printf '#!/bin/bash\nexec "%s" "$@" < <(exec cat 2>/dev/null)\n' "$2" ;;
    # (A command run in the background reads /dev/null unless it reads
    # another descriptor, here 3.)
    fifo) printf '#!/bin/sh\nf=$(mktemp -u) && mkfifo "$f" && exec 3<&0 && { cat <&3 >"$f" 2>/dev/null 3<&- & } && exec "%s" "$@" <"$f" 3<&-\n' "$2" ;;
    polls | helper_thread | forked_child | spins)
      printf '#!/bin/sh\nexec python3 "%s" %s "%s" "$@"\n' "$relay" "$1" "$2" ;;
  esac >"$path"
  chmod +x "$path"
  echo "$path"
}
chmod +x "$wrong" "$deaf"
wrapped=$(wrapper wrapped "$program")
suites=('^transcript\.' 'DialogueTest\.')

quietly configure cmake -S "$sources" -B "$build" -DBUILD_TESTING=ON
for given in "$program" "$wrapped"; do
  quietly configure cmake "$build" -DDECKDEALER_TEST_PROGRAM="$given"
  quietly build cmake --build "$build" --target interactive_tests
  quietly "the tests on $given" ctest --test-dir "$build" -j "$(nproc)" -R '^(transcript|interactive|documents)\.' \
    --no-tests=error --output-on-failure
done
# A relay turns a standard input that fails into one that ends: only the
# dialogues are for it.
for kind in relayed fifo polls; do
  given=$(wrapper "$kind" "$program")
  quietly configure cmake "$build" -DDECKDEALER_TEST_PROGRAM="$given"
  quietly build cmake --build "$build" --target interactive_tests
  quietly "the dialogues on $given" ctest --test-dir "$build" -j "$(nproc)" -R 'DialogueTest\.' \
    --no-tests=error --output-on-failure
done

# The faults: programs that never read their fifth answer, given so and
# behind each wrapper; and relays that pass on four answers and then do
# not read, while a thread of theirs, or a child, sleeps reading a pipe of
# their own, or while they spin.
faults=("$deaf")
for kind in wrapped relayed fifo; do faults+=("$(wrapper "$kind" "$deaf")"); done
for kind in helper_thread forked_child spins; do faults+=("$(wrapper "$kind" "$program")"); done
for given in "${faults[@]}"; do
  quietly configure cmake "$build" -DDECKDEALER_TEST_PROGRAM="$given"
  quietly build cmake --build "$build" --target interactive_tests
  if ctest --test-dir "$build" -R 'DialogueTest\..*/whole_dialogue$' --no-tests=error \
      --output-on-failure >"$scratch/deaf.log" 2>&1; then
    echo "the whole dialogue passes $given, which never reads its last answer"
    exit 1
  fi
  grep -F 'did not wait for an answer after "3\n"' "$scratch/deaf.log" >/dev/null ||
    { tail -n 20 "$scratch/deaf.log"; echo "the whole dialogue failed $given otherwise than where it stops reading"; exit 1; }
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
