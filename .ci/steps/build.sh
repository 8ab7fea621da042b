# shellcheck shell=bash
# Steps: the program, its build, install and source tarball, CPack's zip,
# and the workflow presets' own extra checks. (lib.sh: scratch, version,
# facts.)

# step_preset <preset>: a workflow preset of CMakePresets.json, as CI runs
# each of them, with its extra checks where it has some (preset_<name>).
step_preset() {
  cmake --workflow --preset "$1"
  if declare -F "preset_$1" >/dev/null; then
    "preset_$1"
  fi
}

# The program alone has no tests of its own to run.
preset_program() { play build-program/deckdealer; }

preset_libcxx() { ldd build-libcxx/deckdealer | grep -q 'libc++\.so'; }

# A 32-bit Windows console program, and its zip: the same documents with
# Windows' line ends, the same bytes under umask 077, and a program that
# passes the end-to-end suite.
preset_windows() {
  local type
  type=$(file -b build-windows/deckdealer.exe)
  echo "$type"
  case "$type" in
    PE32\ executable\ \(console\)\ Intel\ 80386*) ;;
    *) echo "deckdealer.exe is not a 32-bit Windows console program" >&2; return 1 ;;
  esac

  (cd build-windows && cpack)
  local zip folder
  zip=deckdealer-$version-win32
  folder=$(unpacked_zip "build-windows/$zip.zip")
  (cd "$folder/.." && find . -type f | sort)
  # Every document of the folder with Windows' line ends, and every file
  # that its README names in the folder.
  local document name
  for document in LICENSE CHANGELOG.md CONTRIBUTING.md; do
    sed 's/$/\r/' "$document" | cmp - "$folder/${document%.md}.txt"
  done
  # shellcheck disable=SC2016 # the backquotes are the README's own
  for name in $(grep -oE '\b(LICENSE|README|CHANGELOG|CONTRIBUTING)\.(md|txt)\b|`LICENSE`' \
    "$folder/README.txt" | tr -d '`' | sort -u); do
    test -f "$folder/$name" || { echo "README.txt names $name" >&2; return 1; }
  done
  play_windows "$folder/deckdealer.exe"

  cp "build-windows/$zip.zip" "$scratch/umask-022.zip"
  (cd build-windows && umask 077 && cpack)
  cmp "$scratch/umask-022.zip" "build-windows/$zip.zip"
}

step_first-screen() {
  # CONTRIBUTING.md's first screen, as a newcomer types it, in a clone of
  # this one: the packages of its install line are installed (the setup
  # step installs them), and the default workflow runs every test, none
  # skipped.
  local screen clone="$scratch/first-screen" line repository=$PWD
  screen=$(awk '/^## A first change/ {on = 1} on && /^```$/ {n++; next} on && n == 1' CONTRIBUTING.md)
  echo "$screen"
  test "$(grep -c . <<<"$screen")" = 3
  line=$(grep -x 'sudo apt-get update && sudo apt-get install [a-z0-9 +.-]*' <<<"$screen")
  # shellcheck disable=SC2086 # the install line's packages, one word each
  dpkg-query -W -f '${Package} ${Status}\n' ${line##*install } | tee "$scratch/first-screen.packages"
  if grep -v ' installed$' "$scratch/first-screen.packages"; then return 1; fi
  rm -rf "$clone"
  mkdir -p "$clone"
  (cd "$clone" && bash -c "$(grep '^git clone ' <<<"$screen" | sed "s|<repository>|$repository|")" &&
    cd deckdealer && bash -c "$(grep -x 'cmake --workflow --preset default' <<<"$screen")") |
    tee "$scratch/first-screen.log"
  says "$scratch/first-screen.log" '100% tests passed'
  if grep -E 'Skipped|Not Run' "$scratch/first-screen.log"; then
    echo "the first screen's install line leaves a test skipped" >&2
    return 1
  fi
}

step_install() {
  # A stripped install plays; where there is no objcopy too, which also
  # leaves the .comment notes. (install.program_and_companions checks
  # the list of files that an install makes.)
  default_build
  local prefix="$scratch/prefix"
  rm -rf "$prefix"
  cmake --install build --strip --prefix "$prefix"
  play "$prefix/bin/deckdealer"
  cmake -S . -B "$scratch/no-objcopy" -DBUILD_TESTING=OFF \
    -DCMAKE_OBJCOPY=CMAKE_OBJCOPY-NOTFOUND
  cmake --build "$scratch/no-objcopy"
  rm -rf "$scratch/no-objcopy-prefix"
  cmake --install "$scratch/no-objcopy" --strip --prefix "$scratch/no-objcopy-prefix"
  play "$scratch/no-objcopy-prefix/bin/deckdealer"
}

step_layouts() {
  # Absolute directories, and a DESTDIR in the environment: the install
  # test writes only under its own scratch directory.
  local outside="$scratch/outside"
  rm -rf "$outside"
  cmake -S . -B "$scratch/absolute" -DBUILD_TESTING=ON \
    -DCMAKE_INSTALL_BINDIR="$outside/bin" -DCMAKE_INSTALL_MANDIR="$outside/man" \
    -DCMAKE_INSTALL_DOCDIR="$outside/doc"
  cmake --build "$scratch/absolute"
  DESTDIR="$outside/destdir" ctest --test-dir "$scratch/absolute" -R '^install\.' \
    --no-tests=error --output-on-failure
  test ! -e "$outside"
}

# compile_commands <directory> <cmake argument>...: a program-only build
# with the arguments, and the compile commands of its sources.
compile_commands() {
  local directory=$1
  shift
  cmake -S . -B "$directory" -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >/dev/null
  cmake --build "$directory" >/dev/null
  grep '"command"' "$directory/compile_commands.json"
}

step_flags() {
  local commands
  # A packager's level, or -U, is what every compilation gets.
  commands=$(CXXFLAGS=-D_FORTIFY_SOURCE=3 compile_commands "$scratch/fortify3")
  if echo "$commands" | grep -v -e '-D_FORTIFY_SOURCE=3' | grep -q . ||
    echo "$commands" | grep -q -e '-U_FORTIFY_SOURCE' -e '-D_FORTIFY_SOURCE=2'; then
    echo "$commands"
    echo "the packager's _FORTIFY_SOURCE=3 is not what every compilation gets" >&2
    return 1
  fi
  commands=$(CPPFLAGS=-U_FORTIFY_SOURCE compile_commands "$scratch/unfortified")
  if echo "$commands" | grep -v -e '-U_FORTIFY_SOURCE' | grep -q . ||
    echo "$commands" | grep -q -e '-D_FORTIFY_SOURCE'; then
    echo "$commands"
    echo "the packager's -U_FORTIFY_SOURCE is not what every compilation gets" >&2
    return 1
  fi

  # Hardening off: none of the project's hardening in any command.
  commands=$(compile_commands "$scratch/no-hardening" -DDECKDEALER_HARDENING=OFF)
  local link
  link=$(cat "$scratch/no-hardening/CMakeFiles/deckdealer.dir/link.txt")
  if echo "$commands $link" | grep -e '-fstack-protector' -e '_FORTIFY_SOURCE' \
    -e 'relro' -e 'now' -e '-fPIE' -e '-pie'; then
    echo "DECKDEALER_HARDENING=OFF still adds hardening" >&2
    return 1
  fi
  # ... which the default build has.
  commands=$(compile_commands "$scratch/hardening")
  link=$(cat "$scratch/hardening/CMakeFiles/deckdealer.dir/link.txt")
  echo "$commands $link" | grep -q -e '-fstack-protector-strong'
  echo "$commands $link" | grep -q -e '-D_FORTIFY_SOURCE=2'
  echo "$link" | grep -q -e 'relro'
  echo "$commands" | grep -q -e '-fPIE'

  # Path mapping off: the debugger's compilation directory is the build's.
  compile_commands "$scratch/unmapped" -DDECKDEALER_MAP_BUILD_PATHS=OFF >/dev/null
  readelf --debug-dump=info "$scratch/unmapped/deckdealer" | grep DW_AT_comp_dir |
    tee "$scratch/unmapped.dirs"
  grep -qF "$scratch/unmapped" "$scratch/unmapped.dirs"
  compile_commands "$scratch/mapped" >/dev/null
  if readelf --debug-dump=info "$scratch/mapped/deckdealer" | grep DW_AT_comp_dir |
    grep -F "$PWD"; then
    return 1
  fi
}

step_manual() {
  default_build
  local warnings date
  warnings=$(groff -ww -man -z build/deckdealer.6 2>&1)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    return 1
  fi
  date=$(sed -n 's/^release [^ ]* //p' <<<"$facts" | sed -n 1p)
  grep -x "\.TH DECKDEALER 6 \"$date\" \"deckdealer $version\" \"Games\"" build/deckdealer.6
}

step_documents() {
  local copy="$scratch/documents"
  # Whatever CHANGELOG.md and LICENSE hold, configure, build, test and a
  # plain install work; configure warns, naming the line, and cpack
  # refuses to make the zip.
  copy_of_sources "$copy"
  printf '# Changelog\n\n### Added\n\n* a change\n\n## [9.9] - 2026-13-01\n' >"$copy/CHANGELOG.md"
  echo 'Patched by a distribution.' >"$copy/LICENSE"
  cmake -S "$copy" -B "$copy/build" 2>&1 | tee "$scratch/documents-configure.log"
  says "$scratch/documents-configure.log" 'CHANGELOG.md: expected a date that exists, from 1970 on, in "## [9.9] - 2026-13-01"'
  cmake --build "$copy/build"
  ctest --test-dir "$copy/build" --output-on-failure
  cmake --install "$copy/build" --prefix "$copy/prefix"
  cmake -S "$copy" -B "$copy/win32" -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake >/dev/null 2>&1
  cmake --build "$copy/win32" >/dev/null
  fails "$scratch/documents-cpack.log" sh -c "cd '$copy/win32' && cpack"
  says "$scratch/documents-cpack.log" 'CHANGELOG.md: expected a date that exists'
  if ls "$copy/win32"/*.zip 2>/dev/null; then return 1; fi
  # The release stops before it builds anything, with configure's words.
  fails "$scratch/documents-release.log" bash "$copy/packaging/release"
  cat "$scratch/documents-release.log"
  grep -x "release: $copy/CHANGELOG.md: expected a date that exists, from 1970 on, in \"## \[9.9\] - 2026-13-01\"." \
    "$scratch/documents-release.log"
  test "$(wc -l <"$scratch/documents-release.log")" = 1
  test ! -e "$copy/build-release"

  # Another version in CHANGELOG.md: a warning, then a refusal.
  git show HEAD:CHANGELOG.md |
    sed '0,/^## \[[0-9]/s/^## \[[0-9][^]]*\]/## [0.0.1]/' >"$copy/CHANGELOG.md"
  cmake "$copy/build" 2>&1 | tee "$scratch/documents-version.log"
  says "$scratch/documents-version.log" 'the newest release is 0.0.1'
  cmake "$copy/win32" >/dev/null 2>&1
  fails "$scratch/documents-version-cpack.log" sh -c "cd '$copy/win32' && cpack"
  says "$scratch/documents-version-cpack.log" 'expected the newest release to be this build'"'"'s version'
  if ls "$copy/win32"/*.zip 2>/dev/null; then return 1; fi
}

step_old-options() {
  # The switches of 1.x, given by a packager who has not renamed them: each
  # is a variable that the project never reads, and CMake says so.
  local old
  cmake -S . -B "$scratch/old-options" -DBUILD_TESTING=ON -DDEALER_HARDENING=OFF \
    -DDEALER_MAP_BUILD_PATHS=OFF -DDEALER_FUZZER=ON 2>&1 | tee "$scratch/old-options.log"
  says "$scratch/old-options.log" 'Manually-specified variables were not used by the project:'
  for old in DEALER_HARDENING DEALER_MAP_BUILD_PATHS DEALER_FUZZER; do
    grep -x "    $old" "$scratch/old-options.log"
  done
}

step_dist() {
  default_build
  cmake --build build --target dist
  local tarball unpacked="$scratch/unpacked"
  tarball=build/deckdealer-$version.tar.gz
  (cd build && sha256sum -c "deckdealer-$version.tar.gz.sha256")
  tar -tvzf "$tarball" | sed -n 1,5p
  # Every file of the commit, under one folder, and nothing else.
  tar -tzf "$tarball" | grep -v '/$' | sort >"$scratch/dist.list"
  git -c safe.directory='*' ls-files | sed "s|^|deckdealer-$version/|" | sort |
    diff - "$scratch/dist.list"
  if tar -tvzf "$tarball" | grep -v ' root/root '; then
    echo "an entry of the tarball is not owned by root/root" >&2
    return 1
  fi
  # Unpacked where no git repository is, the README's two commands work,
  # and dist says that it needs one.
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  tar -xzf "$tarball" -C "$unpacked"
  local first second
  # (the README's test command, as it stands there, runs here alone)
  first=$(grep -x 'cmake -S \. -B build -DBUILD_TESTING=OFF && .* && build/deckdealer' README.md)
  second=$(grep -x 'cmake -S \. -B build -DBUILD_TESTING=ON && .*ctest .*' README.md)
  (cd "$unpacked/deckdealer-$version" && test ! -e .git &&
    GIT_CEILING_DIRECTORIES="$unpacked" bash -c "$first" </dev/null &&
    GIT_CEILING_DIRECTORIES="$unpacked" bash -c "$second")
  fails "$scratch/dist-no-git.log" env GIT_CEILING_DIRECTORIES="$unpacked" \
    cmake --build "$unpacked/deckdealer-$version/build" --target dist
  says "$scratch/dist-no-git.log" 'is not one (an unpacked tarball is not)'
}

step_no-emulator() {
  # A cross build as dpkg's is made, with no toolchain file and so no
  # emulator: its test programs are built, not run. (The aarch64 preset
  # runs the same tests under an emulator.)
  local build="$scratch/no-emulator"
  rm -rf "$build"
  cmake -S . -B "$build" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ \
    -DGTEST_SOURCE_DIR=/usr/src/googletest
  cmake --build "$build"
}

step_odd-path() {
  # CPack would find no files to package there; the zip is refused before
  # it is made.
  local odd="$scratch/out [1]"
  cmake -S . -B "$odd" -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
  cmake --build "$odd"
  fails "$scratch/odd.log" sh -c "cd '$odd' && cpack"
  says "$scratch/odd.log" 'CPack reads the characters [ ] * ? in its path as a pattern'
  if ls "$odd"/*.zip 2>/dev/null; then return 1; fi
}

step_installed-tests() {
  # The end-to-end and interactive tests run a program given to them: the
  # one built passes them, and one that writes a card wrong fails them.
  default_build
  local wrong="$scratch/wrong-card"
  # shellcheck disable=SC2016 # "$@" is the wrapper's own
  printf '#!/bin/sh\n"%s" "$@" | sed -u "s/ Kc / Kd /"\n' "$PWD/build/deckdealer" >"$wrong"
  chmod +x "$wrong"
  cmake -S . -B "$scratch/given" -DDECKDEALER_TEST_PROGRAM="$PWD/build/deckdealer" >/dev/null
  cmake --build "$scratch/given" >/dev/null
  ctest --test-dir "$scratch/given" -R '^(transcript\.|Interactive)' --no-tests=error
  cmake "$scratch/given" -DDECKDEALER_TEST_PROGRAM="$wrong" >/dev/null
  cmake --build "$scratch/given" >/dev/null
  local suite
  for suite in '^transcript\.' '^InteractiveTest\.'; do
    fails "$scratch/wrong-card.log" ctest --test-dir "$scratch/given" -R "$suite" --no-tests=error
    grep -E 'tests passed, [1-9][0-9]* tests failed' "$scratch/wrong-card.log"
  done
}
