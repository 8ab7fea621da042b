# Steps: the program, its build and install, under every configuration.

step_program() {
  cmake --workflow --preset program
  play build-program/deckdealer
}

step_default() { cmake --workflow --preset default; }

step_install() {
  default_build
  local prefix="$scratch/prefix"
  rm -rf "$prefix"
  cmake --install build --strip --prefix "$prefix"
  (cd "$prefix" && find . -type f | sort) | tee "$scratch/installed"
  printf '%s\n' ./bin/deckdealer ./share/doc/deckdealer/CHANGELOG.md \
    ./share/doc/deckdealer/LICENSE ./share/doc/deckdealer/README.md \
    ./share/man/man6/deckdealer.6.gz | diff - "$scratch/installed"
  play "$prefix/bin/deckdealer"

  # Without objcopy, --strip still strips, and leaves the .comment notes.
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

step_asan() { cmake --workflow --preset asan; }
step_clang() { cmake --workflow --preset clang; }
step_libcxx() {
  cmake --workflow --preset libcxx
  ldd build-libcxx/deckdealer | grep -q 'libc++\.so'
}
step_multi() { cmake --workflow --preset multi; }
step_fuzz() { cmake --workflow --preset fuzz; }

step_faketime() {
  default_build
  # A preloaded library that opens files of its own, as reprotest's time
  # variation does.
  faketime '+346 days' ctest --test-dir build --output-on-failure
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
