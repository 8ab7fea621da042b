#!/usr/bin/env python3
"""Catches a committed transcript, or decks.txt, that the model no longer
writes: the model writes them all afresh, with the command that a
contributor runs (--all), in a copy of the transcripts' folder, and the
two folders must hold the same files, byte for byte.

    python3 model_transcripts.py <tests/transcripts> <scratch folder>
"""

import difflib
import shutil
import subprocess
import sys
from pathlib import Path

committed, scratch = Path(sys.argv[1]), Path(sys.argv[2])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)
shutil.copy(committed / "model.py", scratch)
# Each transcript, empty, for the model to find and write again.
for transcript in committed.glob("passes_*.out"):
    (scratch / transcript.name).touch()
subprocess.run([sys.executable, str(scratch / "model.py"), "--all"], check=True)

names = sorted(path.name for path in committed.iterdir())
written = sorted(path.name for path in scratch.iterdir())
failures = [f"the model writes {name}, which is not committed" for name in written if name not in names]
failures += [f"{name} is committed, and the model does not write it" for name in names if name not in written]
for name in sorted(set(names) & set(written)):
    old, new = (committed / name).read_bytes(), (scratch / name).read_bytes()
    if old != new:
        diff = difflib.unified_diff(old.decode().splitlines(), new.decode().splitlines(),
                                    f"committed/{name}", f"model/{name}", lineterm="", n=1)
        failures.append("\n".join(line[:300] for line in list(diff)[:12]))
if failures:
    print("\n".join(failures[:5]))
    sys.exit("what the model writes differs. Where the change is meant, write the transcripts "
             "again with python3 tests/transcripts/model.py --all and review the difference.")
