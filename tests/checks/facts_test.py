#!/usr/bin/env python3
"""Catches a facts check (facts.py) that passes a fact that differs, or
fails one that agrees: each row of the table is a copy of the sources
with one change, and whether facts.py must then fail, and with what
words; the first row changes nothing.

    python3 facts_test.py <sources> <scratch>
"""

import shutil
import subprocess
import sys
from pathlib import Path

SOURCES, SCRATCH = Path(sys.argv[1]), Path(sys.argv[2])
FACTS = Path(__file__).with_name("facts.py")
FILES = ["CMakeLists.txt", "CHANGELOG.md", "LICENSE", "packaging/deckdealer.spec",
         "packaging/debian/changelog", "packaging/debian/control",
         "packaging/debian/copyright"]
DEBIAN_NEWEST = "Sun, 03 Jan 2027 22:00:00 +0000"

# name, file, text, its replacement, what facts.py must say ("" to pass)
ROWS = [
    ("unchanged", "CMakeLists.txt", "", "", ""),
    ("a Debian entry signed that day in another time zone",
     "packaging/debian/changelog", DEBIAN_NEWEST, "Sun, 03 Jan 2027 20:00:00 -0500", ""),
    ("the version", "CMakeLists.txt", "VERSION 2.1.0", "VERSION 2.1.1", "the release differs"),
    ("the release date", "CMakeLists.txt", "DATE 2027-01-03", "DATE 2027-01-04",
     "the release differs"),
    ("the recipe's version", "packaging/deckdealer.spec", "Version:        2.1.0",
     "Version:        2.1.9", "the version differs"),
    ("the newest Debian entry a day later", "packaging/debian/changelog", DEBIAN_NEWEST,
     "Mon, 04 Jan 2027 10:00:00 +0000", "the releases differs"),
    ("an older CHANGELOG.md release's day", "CHANGELOG.md", "## [2.0.0] - 2026-",
     "## [2.0.0] - 2025-", "the releases differs"),
    ("the recipe's summary", "packaging/deckdealer.spec", "Summary:        Shuffle one",
     "Summary:        Shuffle a", "the summary differs"),
    ("the long description", "packaging/debian/control", " An interactive console game",
     " An interactive game", "the long description differs"),
    ("the maintainer of a recipe entry", "packaging/deckdealer.spec",
     "* Sun Jan 03 2027 deckdealer maintainers", "* Sun Jan 03 2027 someone else",
     "the maintainer differs"),
    ("the copyright holder", "LICENSE", "Copyright (c) ", "Copyright (c) 1999 ",
     "the copyright holder differs"),
    ("a test tool left out of the recipe", "packaging/deckdealer.spec",
     "BuildRequires:  python3\n", "", "the tests' tools differs"),
    ("a test tool left out of Build-Depends", "packaging/debian/control",
     " python3 <!nocheck>,", "", "the tests' tools differs"),
]

failures = []
for number, (name, path, text, replacement, said) in enumerate(ROWS):
    tree = SCRATCH / str(number)
    shutil.rmtree(tree, ignore_errors=True)
    for file in FILES:
        (tree / file).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(SOURCES / file, tree / file)
    changed = tree / path
    content = changed.read_text()
    if text and text not in content:
        failures.append(f"{name}: {path} holds no {text!r} to change")
        continue
    changed.write_text(content.replace(text, replacement, 1))
    run = subprocess.run([sys.executable, str(FACTS), str(tree)], capture_output=True, text=True)
    output = run.stdout + run.stderr
    if not said and run.returncode != 0:
        failures.append(f"{name}: failed, where every fact agrees:\n{output}")
    elif said and (run.returncode == 0 or said not in output):
        failures.append(f"{name}: not caught as {said!r}; facts.py said:\n{output}")

if failures:
    sys.exit("the facts check is wrong here:\n" + "\n".join(failures))
print(f"the facts check is right on {len(ROWS)} trees")
