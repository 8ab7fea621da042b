#!/usr/bin/env python3
"""Runs a program behind a relay of its standard input, a byte at a time,
the relay being one of the kinds below, for given_program.sh's wait
faults. Its standard output and error are the program's own.

    python3 relay.py <kind> <program> [<argument>...]

  polls          waits in poll() before each read, and passes on every
                 answer: a right relay, whose program waits; it ends
                 where the program ends, with its status
  helper_thread  passes on four answers, then sleeps, never reading the
                 fifth, while a thread of its own sleeps reading a pipe
                 of its own
  forked_child   the same, with a forked child asleep on that pipe
  spins          passes on four answers, then spins
"""

import os
import select
import subprocess
import sys
import threading
import time

kind, command = sys.argv[1], sys.argv[2:]
program = subprocess.Popen(command, stdin=subprocess.PIPE)
private_read, private_write = os.pipe()
if kind == "helper_thread":
    threading.Thread(target=os.read, args=(private_read, 1), daemon=True).start()
elif kind == "forked_child" and os.fork() == 0:
    os.close(private_write)  # so that it ends with its parent
    os.read(private_read, 1)
    os._exit(0)

# The relay ends where the program ends, with its status.
threading.Thread(target=lambda: os._exit(program.wait()), daemon=True).start()
answers = 0
while kind == "polls" or answers < 4:
    if kind == "polls":
        poller = select.poll()
        poller.register(0, select.POLLIN)
        poller.poll()
    byte = os.read(0, 1)
    if not byte:
        break
    try:
        program.stdin.write(byte)
        program.stdin.flush()
    except BrokenPipeError:  # the program has ended, reading no more
        break
    answers += byte == b"\n"
if kind == "polls":
    try:
        program.stdin.close()
    except BrokenPipeError:
        pass
    time.sleep(60)  # until the program ends
while kind == "spins":
    pass
time.sleep(60)
