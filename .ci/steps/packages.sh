# shellcheck shell=bash
# The packages, built as a packager and a distribution build them: the
# Debian packages and their checks, the RPMs, the nocheck builds of both,
# the cross build, the autopkgtest and the release. (lib.sh: scratch,
# version, arch.)

# debian_tree <folder>: the source tarball's Debian source tree in <folder>.
debian_tree() { rm -rf "$1" && sh packaging/debian-tree "$(tarball)" "$1"; }

# within_promise <program>: the program needs no symbol version above
# those that the README promises, in its line "... glibc <version> and
# GLIBCXX <version> or newer ...".
within_promise() {
  local library needed symbol limit glibc glibcxx
  read -r glibc glibcxx < <(sed -nE 's/.*glibc ([0-9.]+) and GLIBCXX ([0-9.]+) or newer.*/\1 \2/p' README.md)
  [ -n "$glibcxx" ] || fail "README.md promises no \"glibc <version> and GLIBCXX <version> or newer\""
  objdump -T "$1" | sed -nE 's/.*[( ](GLIBC|GLIBCXX)_([0-9.]+)\)? +([^ ]+)$/\1 \2 \3/p' |
    while read -r library needed symbol; do
      limit=$glibc
      [ "$library" = GLIBC ] || limit=$glibcxx
      [ "$(printf '%s\n' "$limit" "$needed" | sort -V | tail -n 1)" = "$limit" ] ||
        fail "$1 needs $symbol of ${library}_$needed, newer than the ${library}_$limit that the README promises"
    done
  echo "$1 needs no symbol version newer than GLIBC_$glibc and GLIBCXX_$glibcxx"
}

# play_deb <package>: the program of the package plays.
play_deb() {
  rm -rf "$scratch/deb-unpacked" && dpkg-deb -x "$1" "$scratch/deb-unpacked"
  play "$scratch/deb-unpacked/usr/games/deckdealer"
}

step_debian() {
  local tree id
  tree=$(debian_tree "$scratch/debian")
  logged "$scratch/debian.log" sh -c "cd '$tree' && dpkg-buildpackage -us -uc"
  tests_ran "$scratch/debian.log"
  lintian --pedantic -I -E --fail-on error,warning "$scratch"/debian/deckdealer_*_"$arch".changes
  blhc --debian --all "$scratch/debian.log"
  play_deb "$scratch/debian/deckdealer_$version-1_$arch.deb"
  within_promise "$scratch/deb-unpacked/usr/games/deckdealer"
  # The program's symbols in the -dbgsym package, under its build ID.
  id=$(readelf -nW "$scratch/deb-unpacked/usr/games/deckdealer" | sed -n 's/.*Build ID: \(..\)/\1\//p')
  dpkg-deb -c "$scratch/debian/deckdealer-dbgsym_$version-1_$arch.deb" | grep -F "/usr/lib/debug/.build-id/$id.debug"
}

# The Debian packages built as a buildd builds them: in a new Debian 12
# system, with build-essential and the Build-Depends alone installed.
# Every test runs, and passes.
step_debian-clean() {
  local root="$scratch/debian-clean" tree
  debian12 "$root"
  tree=$(debian_tree "$root/build")
  printf 'cd /build/%s && apt-get update && apt-get build-dep ./ && dpkg-buildpackage -us -uc -b\n' \
    "$(basename "$tree")" >"$root/tmp/script"
  in_debian12 "$root" "$scratch/debian-clean.log"
  tests_ran "$scratch/debian-clean.log"
}

# without_gtest <command>...: the command where no configure finds
# GoogleTest: a first configure reads a toolchain file named in the
# environment, and this one disables the search. Configure with the tests
# on must fail there first.
without_gtest() {
  echo 'set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)' >"$scratch/no-gtest.cmake"
  rm -rf "$scratch/hidden"
  if CMAKE_TOOLCHAIN_FILE="$scratch/no-gtest.cmake" cmake -S . -B "$scratch/hidden" \
    -DBUILD_TESTING=ON >"$scratch/hidden.log" 2>&1; then
    fail "GoogleTest is not hidden: configure with the tests on passed"
  fi
  CMAKE_TOOLCHAIN_FILE="$scratch/no-gtest.cmake" "$@"
}

# nocheck_debs: the Debian packages built with the nocheck profile where
# GoogleTest is hidden, once for every step that needs them, in
# $scratch/nocheck; prints the source tree's path.
nocheck_debs() {
  local tree="$scratch/nocheck/deckdealer-$version"
  if [ ! -f "$scratch/nocheck/deckdealer_$version-1_$arch.deb" ]; then
    tree=$(debian_tree "$scratch/nocheck")
    logged "$scratch/nocheck.log" without_gtest sh -c \
      "cd '$tree' && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -Pnocheck"
  fi
  echo "$tree"
}

step_nocheck() {
  nocheck_debs >/dev/null
  play_deb "$scratch/nocheck/deckdealer_$version-1_$arch.deb"
  # The RPM's: it requires no GoogleTest, and its program is the same bytes
  # as that of a build with the tests.
  if rpmspec -q --buildrequires --without check packaging/deckdealer.spec | grep GTest; then
    fail "rpmbuild --without check still requires GoogleTest"
  fi
  rpm_build --without-gtest "$scratch/rpm-nocheck" --without check
  rpm_build "$scratch/rpm-tests" --nocheck
  cmp "$scratch"/rpm-{nocheck,tests}/unpacked/usr/bin/deckdealer
  play "$scratch/rpm-nocheck/unpacked/usr/bin/deckdealer"
}

step_debian-cross() {
  local tree
  tree=$(debian_tree "$scratch/debian-cross")
  logged "$scratch/debian-cross.log" sh -c "cd '$tree' && dpkg-buildpackage -us -uc -b -aarm64 -Pcross,nocheck"
}

step_autopkgtest() {
  local tree
  tree=$(nocheck_debs)
  # (apt's own user may not enter the folders above the clone.)
  echo 'APT::Sandbox::User "root";' >"$scratch/apt.conf"
  APT_CONFIG="$scratch/apt.conf" logged "$scratch/autopkgtest.log" autopkgtest "$scratch/nocheck/deckdealer_$version-1_$arch.deb" \
    "$tree" -- null
  grep -E '^upstream-suite +PASS' "$scratch/autopkgtest.log"
  grep -E '^transcripts +PASS' "$scratch/autopkgtest.log"
  dpkg --purge deckdealer
}

# Every rpmbuild: no look into rpm's database (empty on Debian), scripts here.
here=(--nodeps --define "_tmppath $TMPDIR")

# rpmlint_clean <package or recipe>...: rpmlint finds nothing, and each of
# .ci/rpmlint.toml's filters hides something that it finds without them.
rpmlint_clean() {
  local settings=.ci/rpmlint.toml filter
  rpmlint --strict -c "$settings" "$@"
  sed '/^Filters = \[/,/^\]/d' "$settings" >"$scratch/rpmlint-unfiltered.toml"
  rpmlint -c "$scratch/rpmlint-unfiltered.toml" "$@" >"$scratch/rpmlint-unfiltered.log" || true
  sed -n '/^Filters = \[/,/^\]/s/^ *"\(.*\)",$/\1/p' "$settings" | while read -r filter; do
    grep -E ": [EW]: $filter" "$scratch/rpmlint-unfiltered.log" >/dev/null ||
      fail "the rpmlint filter \"$filter\" hides nothing"
  done
}

# rpm_build [--without-gtest] <folder> <rpmbuild argument>...: the binary
# RPMs of the tarball in <folder> (its log <folder>.log), GoogleTest hidden
# with --without-gtest, and the program's package unpacked in
# <folder>/unpacked.
rpm_build() {
  local hidden=()
  [ "$1" != --without-gtest ] || { hidden=(without_gtest); shift; }
  local top=$1
  shift
  rm -rf "$top"
  mkdir -p "$top"
  cp "$(tarball)" "$top/"
  logged "$top.log" "${hidden[@]}" rpmbuild -bb "${here[@]}" --define "_topdir $top" \
    --define "_sourcedir $top" "$@" "$PWD/packaging/deckdealer.spec"
  rpm_unpacked "$top/unpacked" "$top"/RPMS/*/deckdealer-"$version"-1.*.rpm
}

# rpm_unpacked <folder> <package>...: the packages unpacked in <folder>.
rpm_unpacked() {
  local folder=$1 package
  shift
  rm -rf "$folder" && mkdir -p "$folder"
  for package in "$@"; do rpm2cpio "$package" | (cd "$folder" && cpio -idm --quiet); done
}

step_rpm-ways() {
  local top="$scratch/rpm-ways" source_rpm
  rm -rf "$top"
  mkdir -p "$top"
  # (The release's build runs the recipe's %check as -ta would.)
  logged "$top/ta.log" rpmbuild -ta "${here[@]}" --nocheck --define "_topdir $top/ta" "$(tarball)"
  source_rpm="$top/ta/SRPMS/deckdealer-$version-1.src.rpm"
  rpmlint_clean "$top"/ta/RPMS/*/*.rpm "$source_rpm" packaging/deckdealer.spec
  rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$source_rpm" | grep -x -- '-rw-r--r-- deckdealer.spec'
  rpm_unpacked "$top/ta-unpacked" "$top"/ta/RPMS/*/deckdealer-"$version"-1.*.rpm
  play "$top/ta-unpacked/usr/bin/deckdealer"
  within_promise "$top/ta-unpacked/usr/bin/deckdealer"
}

step_reprotest() {
  # The release as RELEASING.md gives its command, twice, the second time
  # varied in every way but user_group,
  # which needs a second user and a sudo set up for it; down to one CPU.
  # It compares every file but the .buildinfo and its checksum (each
  # pattern ends in the last letter of .deb, .rpm, .zip or .gz).
  local source="$scratch/reprotest-source" out
  rm -rf "$source" "$scratch/reprotest"
  git clone --quiet . "$source"
  (cd "$source" && reprotest --min-cpus 1 --vary=+all,-user_group \
    --store-dir "$scratch/reprotest" -c "$(sed -n 's/^ *\(bash packaging\/release\)$/\1/p' RELEASING.md)" . \
    'build-release/out/*[bmpz] build-release/out/*[bmpz].sha256')
  # What the first of the two made: a checksum for each file, and packages
  # whose programs play.
  out=$(dirname "$(find "$scratch/reprotest/control" -name "deckdealer-$version.tar.gz" -print -quit)")
  (cd "$out" && sha256sum -c ./*.sha256)
  for file in "$out"/*; do
    [ "${file%.sha256}" != "$file" ] || [ -f "$file.sha256" ] || fail "no checksum for $file"
  done
  play_deb "$out/deckdealer_$version-1_$arch.deb"
  rpm_unpacked "$scratch/release-rpm" "$out/deckdealer-$version-1.$(uname -m).rpm"
  play "$scratch/release-rpm/usr/bin/deckdealer"
}
