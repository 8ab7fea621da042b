# shellcheck shell=bash
# What the shell checks share; each sets -eu, and is run by ctest from
# tests/checks/CMakeLists.txt. CI's steps share excerpt too (.ci/lib.sh).

# quietly <what> <command>...: the command, with its output in a log of its
# own; where it fails, the check stops, naming it, with the log's excerpt.
quietly() {
  local what=$1 log
  shift
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then return 0; fi
  echo "$what failed: $*" | cut -c 1-300
  excerpt "$log"
  exit 1
}

# excerpt <log>: what shows why a command failed: the log's first line that
# says error, with 3 lines before it and 25 after (or, where no line says
# error, its last 25), each cut at 300 characters, then the log's name.
excerpt() {
  local first
  first=$({ grep -n -m 1 -E 'error:|CMake Error|\*\*\*(Failed|Timeout|Exception)|^\[  FAILED|FAILED' "$1" || true; } | cut -d: -f1)
  if [ -n "$first" ]; then
    sed -n "$((first > 3 ? first - 3 : 1)),$((first + 25))p" "$1"
  else
    tail -n 25 "$1"
  fi | cut -c 1-300
  echo "(all of it: $1)"
}
