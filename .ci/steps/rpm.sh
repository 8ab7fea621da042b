# shellcheck shell=bash
# The RPMs, built from packaging/deckdealer.spec each way that a packager
# or a distribution builds them; rpm's settings for CI are in .ci/rpm/.
# (lib.sh: scratch, version.)

# Every rpmbuild: no look into rpm's database (empty on Debian), scripts here.
here=(--nodeps --define "_tmppath $TMPDIR")

# rpmlint_clean <package or recipe>...: rpmlint finds nothing, and each of
# .ci/rpm/rpmlint.toml's filters hides something that it finds without them.
rpmlint_clean() {
  local settings=.ci/rpm/rpmlint.toml filter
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
  local top="$scratch/rpm-ways" source_rpm rebuilt
  rm -rf "$top"
  mkdir -p "$top"
  # (The release's build runs the recipe's %check as -ta would, rpm-debug
  # runs it under each distribution's macros.)
  logged "$top/ta.log" rpmbuild -ta "${here[@]}" --nocheck --define "_topdir $top/ta" "$(tarball)"
  source_rpm="$top/ta/SRPMS/deckdealer-$version-1.src.rpm"
  rpmlint_clean "$top"/ta/RPMS/*/*.rpm "$source_rpm" packaging/deckdealer.spec
  rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$source_rpm" | grep -x -- '-rw-r--r-- deckdealer.spec'
  rpm_unpacked "$top/ta-unpacked" "$top"/ta/RPMS/*/deckdealer-"$version"-1.*.rpm
  play "$top/ta-unpacked/usr/bin/deckdealer"

  # Under another prefix: the program and its manual page there, the
  # documents where rpm keeps every package's, the build ID links in rpm's.
  logged "$top/rebuild.log" rpmbuild --rebuild "${here[@]}" --without check \
    --define "_topdir $top/rebuild" --define '_prefix /opt/deckdealer' "$source_rpm"
  rebuilt=$(echo "$top"/rebuild/RPMS/*/deckdealer-"$version"-1.*.rpm)
  rpm -qpl "$rebuilt" | tee "$top/prefix.list"
  grep -x /opt/deckdealer/bin/deckdealer "$top/prefix.list"
  grep -x /opt/deckdealer/share/man/man6/deckdealer.6.gz "$top/prefix.list"
  if grep -v -e '^/opt/deckdealer/' -e '^/usr/lib/\.build-id\(/\|$\)' \
    -e "^$(rpm --eval '%{_defaultdocdir}')/deckdealer" \
    -e "^$(rpm --eval '%{_defaultlicensedir}')/deckdealer" "$top/prefix.list"; then
    fail "the RPM under /opt/deckdealer puts the files above elsewhere"
  fi
  rpm_unpacked "$top/rebuild-unpacked" "$rebuilt"
  play "$top/rebuild-unpacked/opt/deckdealer/bin/deckdealer"
}

step_rpm-debug() {
  local way top flags source id rpms
  rpms=RPMS/$(uname -m)
  flags=$(rpm --eval '%{build_cxxflags}')
  for way in fedora obs; do
    top="$scratch/rpm-debug-$way"
    rpm_build "$top" --load ".ci/rpm/debug-$way.macros"
    tests_ran "$top.log"
    grep -E -- '^\+ /usr/bin/cmake .*-DCMAKE_BUILD_TYPE=None' "$top.log"
    # Every source of the program is compiled with the distribution's flags.
    for source in $(git ls-files 'deck/*.cpp' 'driver/*.cpp' 'platform/*.cpp' | grep -v '_test\.cpp$'); do
      grep -E -- " -c [^ ]*/$source\$" "$top.log" | grep -F -- "$flags" >/dev/null ||
        fail "the $way build's log shows no compile of $source with $flags"
    done
    # A stripped program, its symbols in -debuginfo under its build ID, and
    # its sources in -debugsource.
    rpm_unpacked "$top/unpacked" "$top/$rpms"/deckdealer-*.rpm
    file -b "$top/unpacked/usr/bin/deckdealer" | grep -F ', stripped'
    readelf -SW "$top/unpacked/usr/bin/deckdealer" | grep -F .gnu_debuglink
    id=$(readelf -nW "$top/unpacked/usr/bin/deckdealer" | sed -n 's/.*Build ID: //p')
    rpm -qpl "$top/$rpms"/deckdealer-debuginfo-*.rpm | grep -x "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
    rpm -qpl "$top/$rpms"/deckdealer-debugsource-*.rpm | grep -E "^/usr/src/debug/deckdealer-$version-1\.[^/]*/deck/shuffle\.cpp\$"
    play "$top/unpacked/usr/bin/deckdealer"
  done
  grep -E -- '^\+ /usr/bin/cmake -S \. -B redhat-linux-build ' "$scratch/rpm-debug-fedora.log"
  grep -x -- '+ cd build' "$scratch/rpm-debug-obs.log"
}
