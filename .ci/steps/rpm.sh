# shellcheck shell=bash
# Steps: the RPMs, built from packaging/deckdealer.spec in each way that a
# packager or a distribution builds them; and what the release step checks
# of its RPMs. rpm's settings for CI stand in .ci/rpm/. (lib.sh: scratch,
# version.)

# rpmlint_clean <package or recipe>...: rpmlint reports 0 errors and 0
# warnings, and each of .ci/rpm/rpmlint.toml's filters hides something
# that rpmlint reports without them.
rpmlint_clean() {
  local settings=.ci/rpm/rpmlint.toml
  rpmlint --strict -c "$settings" "$@"
  sed '/^Filters = \[/,/^\]/d' "$settings" >"$scratch/rpmlint-unfiltered.toml"
  rpmlint -c "$scratch/rpmlint-unfiltered.toml" "$@" >"$scratch/rpmlint-unfiltered.log" || true
  local filter status=0
  while read -r filter; do
    if ! grep -q -E ": [EW]: $filter" "$scratch/rpmlint-unfiltered.log"; then
      echo "the rpmlint filter \"$filter\" hides nothing" >&2
      status=1
    fi
  done < <(sed -n '/^Filters = \[/,/^\]/s/^ *"\(.*\)",$/\1/p' "$settings")
  return "$status"
}

# check_release_rpms <folder>: the release's RPMs: rpmlint, the recipe's
# mode in the source RPM, a true changelog, and a program that is
# stripped, hardened (immediate binding, RELRO, PIE, the stack protector)
# and plays.
check_release_rpms() {
  local rpm unpacked="$scratch/rpm-unpacked"
  rpm="$1/deckdealer-$version-1.$(uname -m).rpm"
  rpmlint_clean "$1"/*.rpm packaging/deckdealer.spec
  rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$1/deckdealer-$version-1.src.rpm" |
    grep -x -- '-rw-r--r-- deckdealer.spec'
  rpm -qp --changelog "$rpm" | tee "$scratch/rpm-changelog"
  grep -q "> - $version-1\$" "$scratch/rpm-changelog"
  rpm -qpl "$rpm"
  rpm_unpacked "$unpacked" "$rpm"
  local program="$unpacked/usr/bin/deckdealer"
  file -b "$program" | grep -F ', stripped'
  readelf -dW "$program" | grep -E 'FLAGS_1.* NOW'
  readelf -lW "$program" | grep GNU_RELRO
  readelf -hW "$program" | grep -E 'Type: +DYN'
  readelf -sW --dyn-syms "$program" | grep __stack_chk_fail
  play "$program"
}

# rpm_build [--without-gtest] <directory> <rpmbuild argument>...: the
# recipe's binary RPMs, built in <directory> with the tarball beside them
# (PACKAGING.md), into <directory>/RPMS, where GoogleTest is hidden with
# --without-gtest; the log is <directory>.log.
rpm_build() {
  local hidden=()
  if [ "$1" = --without-gtest ]; then
    hidden=(without_gtest)
    shift
  fi
  local top=$1
  shift
  rm -rf "$top"
  mkdir -p "$top"
  cp "$(release_tarball)" "$top/"
  logged "$top.log" "${hidden[@]}" rpmbuild -bb --nodeps --define "_topdir $top" \
    --define "_sourcedir $top" "$@" "$PWD/packaging/deckdealer.spec"
}

# rpm_unpacked <directory> <package>...: the packages unpacked in
# <directory>.
rpm_unpacked() {
  local directory=$1 package
  shift
  rm -rf "$directory"
  mkdir -p "$directory"
  for package in "$@"; do
    rpm2cpio "$package" | (cd "$directory" && cpio -idm --quiet)
  done
}

step_rpm-ways() {
  # Each way that a packager starts from finds the recipe: rpmbuild -ta on
  # the tarball, and the source RPM, which holds it as deckdealer.spec,
  # rebuilt; the rebuild under another prefix, as CHANGELOG.md says, puts
  # the program and its manual page there, the documents where rpm keeps
  # every package's, and its links by build ID where it keeps those. Each
  # program plays.
  local top="$scratch/rpm-ways"
  rm -rf "$top"
  mkdir -p "$top"
  logged "$top/ta.log" rpmbuild -ta --nodeps --define "_topdir $top/ta" "$(release_tarball)"
  grep -E '^1?[0-9]+% tests passed' "$top/ta.log"
  local source_rpm="$top/ta/SRPMS/deckdealer-$version-1.src.rpm"
  rpm -qpl "$source_rpm" | tee "$top/source.list"
  grep -x deckdealer.spec "$top/source.list"
  logged "$top/rebuild.log" rpmbuild --rebuild --nodeps --without check \
    --define "_topdir $top/rebuild" --define '_prefix /opt/deckdealer' "$source_rpm"
  local rebuilt
  rebuilt=$(echo "$top"/rebuild/RPMS/*/deckdealer-"$version"-1.*.rpm)
  rpm -qpl "$rebuilt" | tee "$top/prefix.list"
  grep -x /opt/deckdealer/bin/deckdealer "$top/prefix.list"
  grep -x /opt/deckdealer/share/man/man6/deckdealer.6.gz "$top/prefix.list"
  if grep -v -e '^/opt/deckdealer/' -e '^/usr/lib/\.build-id\(/\|$\)' \
    -e "^$(rpm --eval '%{_defaultdocdir}')/deckdealer" \
    -e "^$(rpm --eval '%{_defaultlicensedir}')/deckdealer" "$top/prefix.list"; then
    echo "the RPM under /opt/deckdealer puts the files above elsewhere" >&2
    return 1
  fi
  rpm_unpacked "$top/ta-unpacked" "$top"/ta/RPMS/*/deckdealer-"$version"-1.*.rpm
  play "$top/ta-unpacked/usr/bin/deckdealer"
  rpm_unpacked "$top/rebuild-unpacked" "$rebuilt"
  play "$top/rebuild-unpacked/opt/deckdealer/bin/deckdealer"
}

step_rpm-debug() {
  # The recipe built in each of rpm's debug ways, with each distribution's
  # macros for CMake: as Fedora's configuration sets them up, and as the
  # openSUSE Build Service does. Each makes a -debuginfo package with the
  # program's symbols under its build ID and a -debugsource package with
  # its sources, leaves the program stripped with a link to its symbols,
  # passes its tests, and plays. The log shows the distribution's CMake
  # call, with the build type None, and each compiler command with the
  # distribution's flags.
  local way flags commands
  flags=$(rpm --eval '%{build_cxxflags}')
  for way in fedora obs; do
    echo "-- $way"
    rpm_debug "$scratch/rpm-debug-$way" --load ".ci/rpm/debug-$way.macros"
    grep -E -- '^\+ /usr/bin/cmake .*-DCMAKE_BUILD_TYPE=None' "$scratch/rpm-debug-$way.log"
    commands=$(grep -E -- ' -c [^ ]*/(deck|driver|platform)/[a-z_]*\.cpp$' "$scratch/rpm-debug-$way.log" || true)
    echo "$commands" | sed -n 1p
    if [ "$(echo "$commands" | grep -c .)" -lt 8 ] || echo "$commands" | grep -v -F -- "$flags"; then
      echo "the $way build's log does not show each compiler command with the flags $flags" >&2
      return 1
    fi
  done
  # Fedora's build folder, and openSUSE's.
  grep -E -- '^\+ /usr/bin/cmake -S \. -B redhat-linux-build ' "$scratch/rpm-debug-fedora.log"
  grep -x -- '+ cd build' "$scratch/rpm-debug-obs.log"
}

# rpm_debug <directory> <rpmbuild argument>...: one build with debug
# packages, and what it must make.
rpm_debug() {
  local top=$1 machine
  machine=$(uname -m)
  rpm_build "$@"
  grep -E '^1?[0-9]+% tests passed' "$top.log"
  local rpms="$top/RPMS/$machine" unpacked="$top/unpacked"
  rpm_unpacked "$unpacked" "$rpms"/deckdealer-*"$version"-1."$machine".rpm
  local program="$unpacked/usr/bin/deckdealer" id
  file -b "$program" | grep -F ', stripped'
  readelf -SW "$program" | grep -F .gnu_debuglink
  id=$(readelf -nW "$program" | sed -n 's/.*Build ID: //p')
  rpm -qpl "$rpms/deckdealer-debuginfo-$version-1.$machine.rpm" |
    grep -x "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
  readelf -nW "$unpacked"/usr/lib/debug/usr/bin/deckdealer-*.debug | grep -F "Build ID: $id"
  rpm -qpl "$rpms/deckdealer-debugsource-$version-1.$machine.rpm" |
    grep -E "^/usr/src/debug/deckdealer-$version-1\.$machine/deck/shuffle\.cpp\$"
  play "$program"
}

step_rpm-nocheck() {
  # rpmbuild --without check builds with GoogleTest hidden, requires no
  # GoogleTest, and packages the same program as a build with the tests.
  local top="$scratch/rpm-nocheck"
  if rpmspec -q --buildrequires --without check packaging/deckdealer.spec | grep -F GTest; then
    echo "--without check still requires GoogleTest" >&2
    return 1
  fi
  rpmspec -q --buildrequires packaging/deckdealer.spec | grep -x -F 'cmake(GTest)'
  rpm_build --without-gtest "$top" --without check
  rpm_unpacked "$top/unpacked" "$top"/RPMS/*/deckdealer-"$version"-1.*.rpm
  rpm_build "$top-tests" --nocheck
  rpm_unpacked "$top-tests/unpacked" "$top-tests"/RPMS/*/deckdealer-"$version"-1.*.rpm
  cmp "$top/unpacked/usr/bin/deckdealer" "$top-tests/unpacked/usr/bin/deckdealer"
  play "$top/unpacked/usr/bin/deckdealer"
}

