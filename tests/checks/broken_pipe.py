#!/usr/bin/env python3
"""Runs deckdealer with its standard output a pipe whose reader has gone,
and SIGPIPE ignored, as a shell pipeline into a program that has ended
leaves it: the run must end with status 1 and say so, with the broken
pipe's reason, in one line on standard error.

    python3 broken_pipe.py <standard input> <command>...
"""
import os
import re
import subprocess
import sys


def main():
    answers, command = sys.argv[1], sys.argv[2:]
    read_end, write_end = os.pipe()
    os.close(read_end)  # before the program starts: every write fails
    with open(answers, "rb") as given:
        # Python ignores SIGPIPE; the program inherits that as it stands.
        run = subprocess.run(command, stdin=given, stdout=write_end,
                             stderr=subprocess.PIPE, restore_signals=False,
                             check=False)
    os.close(write_end)
    errors = run.stderr.decode(errors="replace")
    expected = "deckdealer: cannot write standard output: Broken pipe"
    failures = []
    if run.returncode != 1:
        failures.append(f"the exit status is {run.returncode}, not 1")
    if not re.fullmatch(re.escape(expected) + r"\r?\n", errors):
        failures.append(f"standard error is {errors!r}, not one line "
                        f"{expected!r}")
    for failure in failures:
        print(f"output to a pipe without reader: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
