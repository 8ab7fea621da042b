# shellcheck shell=bash
# What the shell checks share; each sets -eu, and is run by ctest from
# tests/checks/CMakeLists.txt.

# quietly <what> <command>...: the command, with its output in a log of its
# own; where it fails, the check stops, naming it, with the log's first
# error and what follows it (or, where no line says error, its end).
quietly() {
  local what=$1 log first
  shift
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then return 0; fi
  echo "$what failed: $*" | cut -c 1-300
  first=$(grep -n -m 1 -E 'error:|CMake Error|\*\*\*(Failed|Timeout|Exception)|^\[  FAILED|FAILED' "$log" | cut -d: -f1)
  if [ -n "$first" ]; then
    sed -n "$((first > 3 ? first - 3 : 1)),$((first + 25))p" "$log"
  else
    tail -n 25 "$log"
  fi | cut -c 1-300
  echo "(all of it: $log)"
  exit 1
}
