#!/usr/bin/env python3
"""Catches a fact that stands in more than one place and differs there.

This version and its release date, in CMakeLists.txt, are CHANGELOG.md's
newest release and the recipe's Version; each packaging's changelog has
an entry for every release from its first on, newest first, of the same
version on the same day as CHANGELOG.md; the summary, the
long description and the maintainer are the same in debian/control, the
recipe and every changelog entry; the tools that the tests need are the
same in Debian's Build-Depends (those marked <!nocheck>) and the recipe's
BuildRequires (those under %if %{with check}); and debian/copyright is
LICENSE. A Debian entry's day is the day where its signer was, as the
time zone of its date gives it.

Debian's descriptions are read as Debian Policy 5.6.13 defines them: a
line that begins with two blanks or more is shown verbatim, " ." alone is
an empty line, and the other lines are wrapped text. The recipe's and
LICENSE's are read alike, a line that begins with a blank being verbatim,
so that the two may wrap their text otherwise. Each fact that differs is
named, with a diff of the two values.

    python3 facts.py <sources>
"""

import datetime
import difflib
import email.utils
import re
import subprocess
import sys
import textwrap
from pathlib import Path

SOURCES = Path(sys.argv[1])
RECIPE = SOURCES / "packaging/deckdealer.spec"
differences = []


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def read_text(lines):
    """Text as its reader shows it: each paragraph of wrapped text
    filled again to one width, verbatim lines and empty lines as they
    stand."""
    shown, words = [], []
    for line in lines + [""]:
        if line and not line[0].isspace():
            words += line.split()
            continue
        if words:
            shown += textwrap.wrap(" ".join(words), 72)
            words = []
        shown.append(line.rstrip())
    return shown[:-1]


def debian_text(lines):
    """The lines of a Debian multi-line field, each less its first blank."""
    return read_text(["" if line == " ." else line[1:] for line in lines])


def agree(what, first_place, first, second_place, second):
    if first == second:
        return
    if isinstance(first, list):
        diff = difflib.unified_diff(first, second, first_place, second_place, lineterm="", n=1)
        differences.append(f"{what} differs:\n" + "\n".join(line[:300] for line in diff))
    else:
        differences.append(f"{what} differs:\n  {first_place}: {first}\n  {second_place}: {second}")


def rpm_query(query_format):
    return run("rpmspec", "-q", "--srpm", "--qf", query_format, str(RECIPE))


cmake_lists = (SOURCES / "CMakeLists.txt").read_text()
version = re.search(r"^project\(deckdealer VERSION (\S+)", cmake_lists, re.M).group(1)
date = re.search(r"^set\(DECKDEALER_RELEASE_DATE (\S+)\)", cmake_lists, re.M).group(1)
releases = re.findall(r"^## \[(\d[^]]*)\] - (\S+)$", (SOURCES / "CHANGELOG.md").read_text(), re.M)
releases = [f"{number} {day}" for number, day in releases]
agree("the release", "CMakeLists.txt", f"{version} {date}", "CHANGELOG.md's newest release",
      releases[0] if releases else "(none)")
agree("the version", "CMakeLists.txt", version, "the recipe's Version", rpm_query("%{VERSION}"))

# Each packaging's entries, as "<version> <day>", and their maintainers.
debian_entries, debian_maintainers = [], set()
changelog = run("dpkg-parsechangelog", "-l", str(SOURCES / "packaging/debian/changelog"),
                "--format", "rfc822", "--all")
for entry in changelog.split("\n\n"):
    fields = dict(re.findall(r"^(Version|Maintainer|Date): (.*)$", entry, re.M))
    if fields:
        day = email.utils.parsedate_to_datetime(fields["Date"]).date().isoformat()
        debian_entries.append(f"{fields['Version'].rsplit('-', 1)[0]} {day}")
        debian_maintainers.add(fields["Maintainer"])
recipe_entries, recipe_maintainers = [], set()
for entry in rpm_query("[%{CHANGELOGTIME} %{CHANGELOGNAME}\n]").splitlines():
    time, name, release = re.fullmatch(r"(\d+) (.*) - (.*)-[^-]*", entry).groups()
    # An RPM entry's time is its day's noon UTC, whose day is the entry's.
    day = datetime.datetime.fromtimestamp(int(time), datetime.timezone.utc).date().isoformat()
    recipe_entries.append(f"{release} {day}")
    recipe_maintainers.add(name)
for packaging, entries in (("the Debian changelog", debian_entries),
                           ("the recipe's changelog", recipe_entries)):
    if not entries:
        differences.append(f"{packaging}: no entry found")
    agree("the releases", "CHANGELOG.md", releases[:len(entries)], packaging, entries)

# The tools that the tests need, by the recipe's names: Debian's
# libgtest-dev is the recipe's cmake(GTest).
control = (SOURCES / "packaging/debian/control").read_text()
build_depends = re.search(r"^Build-Depends:((?:.*\n)(?:[ \t].*\n)*)", control, re.M).group(1)
debian_tools = sorted({"cmake(GTest)" if entry.split()[0] == "libgtest-dev" else entry.split()[0]
                       for entry in build_depends.split(",") if "<!nocheck>" in entry})
recipe_tools, depth = [], 0
for line in RECIPE.read_text().splitlines():
    if depth == 0 and line.strip() == "%if %{with check}":
        depth = 1
    elif depth > 0:
        depth += line.startswith("%if") - line.startswith("%endif")
        tool = re.match(r"BuildRequires:\s*(\S+)", line)
        if depth > 0 and tool:
            recipe_tools.append(tool.group(1))
agree("the tests' tools", "debian/control's Build-Depends <!nocheck>", debian_tools,
      "the recipe's BuildRequires with check", sorted(recipe_tools))

# The summary, whose first letter Debian writes small and RPM large; the
# long description; the maintainer.
summary, long_description = re.search(r"^Description: (.*)\n((?: .*\n)*)", control, re.M).groups()
agree("the summary", "debian/control", summary[:1].upper() + summary[1:],
      "the recipe", rpm_query("%{SUMMARY}"))
agree("the long description", "debian/control", debian_text(long_description.splitlines()),
      "the recipe", read_text(rpm_query("%{DESCRIPTION}").splitlines()))
maintainer = re.search(r"^Maintainer: (.*)$", control, re.M).group(1)
for place, names in (("the Debian changelog", debian_maintainers),
                     ("the recipe's changelog", recipe_maintainers)):
    agree("the maintainer", "debian/control", maintainer, place, ", ".join(sorted(names)))

# debian/copyright: LICENSE's holder, and its text.
holder, license_text = re.search(r"^Copyright \(c\) ([^\n]*)\n\n(.*)",
                                    (SOURCES / "LICENSE").read_text(), re.M | re.S).groups()
copyright_file = (SOURCES / "packaging/debian/copyright").read_text()
agree("the copyright holder", "LICENSE", holder, "debian/copyright",
      re.search(r"^Copyright: (.*)$", copyright_file, re.M).group(1))
expat = re.search(r"^License: Expat\n((?: .*\n)+)\Z", copyright_file, re.M).group(1)
agree("the licence's text", "LICENSE", read_text(license_text.strip("\n").splitlines()),
      "debian/copyright", debian_text(expat.splitlines()))

if differences:
    print("\n".join(differences))
    sys.exit("the packaging and the sources disagree on the facts above")
