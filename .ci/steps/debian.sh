# Steps: the Debian packages and the RPMs, and the release that holds them.

step_debian() {
  local tree
  tree=$(debian_tree "$scratch/debian")
  logged "$scratch/debian-build.log" sh -c "cd '$tree' && dpkg-buildpackage -us -uc"
  grep -E '^1?[0-9]+% tests passed' "$scratch/debian-build.log"
  local changes deb
  changes=$(echo "$scratch"/debian/deckdealer_*_"$arch".changes)
  deb=$(echo "$scratch"/debian/deckdealer_*_"$arch".deb)
  lintian_quiet "$changes"
  blhc --debian --all "$scratch/debian-build.log"
  dpkg-deb -c "$deb"
  play_deb "$deb"

  # debian/rules called directly, as policy asks that it can be.
  rm "$deb"
  logged "$scratch/debian-rules.log" sh -c \
    "cd '$tree' && debian/rules clean && debian/rules build && fakeroot debian/rules binary"
  play_deb "$deb"
}

step_debian-nocheck() {
  local tree
  tree=$(debian_tree "$scratch/debian-nocheck")
  logged "$scratch/debian-nocheck.log" without_gtest sh -c \
    "cd '$tree' && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -Pnocheck"
  play_deb "$(echo "$scratch"/debian-nocheck/deckdealer_*_"$arch".deb)"
}

step_debian-cross() {
  local tree
  tree=$(debian_tree "$scratch/debian-cross")
  logged "$scratch/debian-cross.log" sh -c \
    "cd '$tree' && dpkg-buildpackage -us -uc -b -aarm64 -Pcross,nocheck"
  local deb
  deb=$(echo "$scratch"/debian-cross/deckdealer_*_arm64.deb)
  dpkg-deb -f "$deb" Architecture Depends
  play_deb "$deb" qemu-aarch64 -L /usr/aarch64-linux-gnu \
    -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib
}

# nocheck_debs <directory>: the Debian packages built without their tests,
# from the tarball unpacked in <directory>; prints the unpacked tree's path.
nocheck_debs() {
  local tree
  tree=$(debian_tree "$1")
  logged "$1.log" sh -c \
    "cd '$tree' && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -Pnocheck"
  echo "$tree"
}

step_release() {
  # The release command as RELEASING.md gives it, and what it made.
  local command out=build-release/out
  command=$(release_command)
  echo "$command"
  logged "$scratch/release.log" bash -c "$command"
  grep '^release: warning' "$scratch/release.log" || true
  if [ "$(git -c safe.directory='*' describe --exact-match --tags HEAD 2>/dev/null)" != "v$version" ]; then
    says "$scratch/release.log" "this commit is not the tag v$version"
  fi
  (cd "$out" && ls && sha256sum -c ./*.sha256)
  local file
  for file in "$out"/*; do
    case "$file" in
      *.sha256) ;;
      *) test -f "$file.sha256" || { echo "no checksum for $file" >&2; return 1; } ;;
    esac
  done

  # The Debian packages: lintian, a program that plays, and its symbols in
  # the -dbgsym package under its build ID.
  local deb="$out/deckdealer_$version-1_$arch.deb" id
  lintian_quiet "$out"/*.deb "$out"/*.buildinfo
  play_deb "$deb"
  id=$(readelf -nW "$scratch/deb-unpacked/usr/games/deckdealer" | sed -n 's/.*Build ID: //p')
  dpkg-deb -c "$out/deckdealer-dbgsym_$version-1_$arch.deb" |
    grep -F "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"

  # The RPMs: rpmlint, a true changelog, and a program that is stripped,
  # hardened (immediate binding, RELRO, PIE, the stack protector) and
  # plays.
  local rpm="$out/deckdealer-$version-1.$(uname -m).rpm" unpacked="$scratch/rpm-unpacked"
  rpmlint_clean "$out"/*.rpm packaging/deckdealer.spec
  rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$out/deckdealer-$version-1.src.rpm" |
    grep -x -- '-rw-r--r-- deckdealer.spec'
  rpm -qp --changelog "$rpm" | tee "$scratch/rpm-changelog"
  grep -q "> - $version-1\$" "$scratch/rpm-changelog"
  rpm -qpl "$rpm"
  rm -rf "$unpacked"
  mkdir -p "$unpacked"
  rpm2cpio "$rpm" | (cd "$unpacked" && cpio -idm --quiet)
  local program="$unpacked/usr/bin/deckdealer"
  file -b "$program" | grep -F ', stripped'
  readelf -dW "$program" | grep -E 'FLAGS_1.* NOW'
  readelf -lW "$program" | grep GNU_RELRO
  readelf -hW "$program" | grep -E 'Type: +DYN'
  readelf -sW --dyn-syms "$program" | grep __stack_chk_fail
  play "$program"

  # The zip, under Wine.
  unpacked="$scratch/zip"
  rm -rf "$unpacked" "$scratch/wineprefix"
  mkdir -p "$unpacked" "$scratch/wineprefix"
  (cd "$unpacked" && cmake -E tar xf "$OLDPWD/$out/deckdealer-$version-win32.zip")
  use_wine
  export WINEPREFIX="$scratch/wineprefix"
  wineboot --init </dev/null >/dev/null 2>&1
  play "$unpacked/deckdealer-$version-win32/deckdealer.exe" wine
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
  # the tarball, the source RPM installed and its recipe built, and the
  # source RPM rebuilt. Each program plays.
  local top="$scratch/rpm-ways" program
  rm -rf "$top"
  mkdir -p "$top"
  logged "$top/ta.log" rpmbuild -ta --nodeps --define "_topdir $top/ta" "$(release_tarball)"
  grep -E '^1?[0-9]+% tests passed' "$top/ta.log"
  local source_rpm="$top/ta/SRPMS/deckdealer-$version-1.src.rpm"
  rpm -qpl "$source_rpm" | tee "$top/source.list"
  grep -x deckdealer.spec "$top/source.list"
  rpm -i --define "_topdir $top/installed" "$source_rpm"
  logged "$top/installed.log" rpmbuild -ba --nodeps --without check \
    --define "_topdir $top/installed" "$top/installed/SPECS/deckdealer.spec"
  logged "$top/rebuild.log" rpmbuild --rebuild --nodeps --without check \
    --define "_topdir $top/rebuild" "$source_rpm"
  for program in ta installed rebuild; do
    rpm_unpacked "$top/$program-unpacked" "$top/$program"/RPMS/*/deckdealer-"$version"-1.*.rpm
    play "$top/$program-unpacked/usr/bin/deckdealer"
  done
}

step_rpm-debug() {
  # The recipe built in each of rpm's debug ways: as Fedora's configuration
  # sets it up, and as the openSUSE Build Service does. Each makes a
  # -debuginfo package with the program's symbols under its build ID and a
  # -debugsource package with its sources, leaves the program stripped with
  # a link to its symbols, passes its tests, and plays.
  local way
  for way in fedora obs; do
    echo "-- $way"
    rpm_debug "$scratch/rpm-debug-$way" --load ".ci/rpm-debug-$way.macros"
  done
  # The log shows each compiler command, with the distribution's flags.
  local commands flags
  flags=$(rpm --eval '%{build_cxxflags}')
  commands=$(grep -E -- ' -c [^ ]*/(deck|driver|platform)/[a-z_]*\.cpp$' "$scratch/rpm-debug-fedora.log" || true)
  echo "$commands" | sed -n 1p
  if [ "$(echo "$commands" | grep -c .)" -lt 8 ] || echo "$commands" | grep -v -F -- "$flags"; then
    echo "the RPM build log does not show each compiler command with the flags $flags" >&2
    return 1
  fi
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

step_rpm-prefix() {
  # An RPM under another prefix, from the recipe, as CHANGELOG.md says: the
  # program and its manual page lie under it; the documents lie where rpm
  # keeps every package's, and its links by build ID where it keeps those.
  local top="$scratch/rpm-prefix"
  rpm_build "$top" --nocheck --define '_prefix /opt/deckdealer'
  rpm -qpl "$top"/RPMS/*/deckdealer-"$version"-*.rpm | tee "$scratch/rpm-prefix.list"
  grep -x /opt/deckdealer/bin/deckdealer "$scratch/rpm-prefix.list"
  grep -x /opt/deckdealer/share/man/man6/deckdealer.6.gz "$scratch/rpm-prefix.list"
  if grep -v -e '^/opt/deckdealer/' -e '^/usr/lib/\.build-id\(/\|$\)' \
    -e "^$(rpm --eval '%{_defaultdocdir}')/deckdealer" \
    -e "^$(rpm --eval '%{_defaultlicensedir}')/deckdealer" "$scratch/rpm-prefix.list"; then
    return 1
  fi
}

step_installed-tests() {
  # The end-to-end and interactive tests run a program given to them: the
  # one built passes them, and one that writes a card wrong fails them.
  default_build
  local wrong="$scratch/wrong-card"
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

step_autopkgtest() {
  # The packaging's autopkgtest, on this machine (the null runner), with
  # the packages built here; then the package is removed.
  local tree
  tree=$(nocheck_debs "$scratch/autopkgtest")
  logged "$scratch/autopkgtest.log" autopkgtest "$scratch"/autopkgtest/deckdealer_*_"$arch".deb \
    "$tree" -- null
  grep -E '^upstream-suite +PASS' "$scratch/autopkgtest.log"
  grep -E '^transcripts +PASS' "$scratch/autopkgtest.log"
  grep -E '^1?[0-9]+% tests passed' "$scratch/autopkgtest.log"
  # The transcripts test fails an installed program that writes one card
  # wrong.
  local program=/usr/games/deckdealer
  mv "$program" "$program.right"
  printf '#!/bin/sh\n"%s" "$@" | sed -u "s/ Kc / Kd /"\n' "$program.right" >"$program"
  chmod +x "$program"
  local status=0
  (cd "$tree" && AUTOPKGTEST_TMP=$(mktemp -d) sh debian/tests/transcripts) || status=$?
  mv "$program.right" "$program"
  dpkg --purge deckdealer
  if [ "$status" = 0 ]; then
    echo "the transcripts test passes a program that writes a card wrong" >&2
    return 1
  fi
}

step_upgrade() {
  # A user of 1.1.0's Debian package, on a Debian 12 system of its own,
  # follows the README: the package of the old name is gone, deckdealer
  # plays, and apt would upgrade to nothing of the old name, where before
  # it would have swapped ours for Debian's unrelated package of that name.
  local root="$scratch/bookworm" old="$scratch/release-1.1.0" remove install old_name
  remove=$(grep -x 'sudo apt remove [a-z]*' README.md)
  old_name=${remove##* }
  install=$(grep -x 'sudo apt install \./deckdealer_<version>-1_amd64\.deb' README.md)
  install=${install//<version>/$version}
  # 1.1.0's package, made by cpack at the commit of that release.
  rm -rf "$old"
  mkdir -p "$old"
  git -c safe.directory='*' archive 3e72b9f | tar -x -C "$old"
  logged "$old.log" sh -c "cmake -S '$old' -B '$old/build' -DBUILD_TESTING=OFF &&
    cmake --build '$old/build' && cd '$old/build' && umask 022 && cpack"
  nocheck_debs "$scratch/upgrade" >/dev/null
  rm -rf "$root"
  logged "$scratch/mmdebstrap.log" mmdebstrap --variant=apt bookworm "$root"
  cp "$old/build/${old_name}_1.1.0_amd64.deb" "$scratch/upgrade/deckdealer_${version}-1_amd64.deb" "$root/tmp/"
  cat >"$root/tmp/upgrade" <<EOF_UPGRADE
set -eu
cd /tmp
apt-get update -qq
apt-get install -y -qq ./${old_name}_1.1.0_amd64.deb >/dev/null
apt-get -s upgrade | grep '^Inst $old_name '
${remove#sudo } -y -qq >/dev/null
${install#sudo } -y -qq >/dev/null
if dpkg-query -W -f '\${Status}\n' $old_name 2>/dev/null | grep -q installed; then
  echo '$old_name is still installed' >&2
  exit 1
fi
if apt-get -s upgrade | grep '^Inst $old_name '; then exit 1; fi
printf '5\n2\n3\n3\n17\n' | /usr/games/deckdealer >/tmp/dialogue.out
EOF_UPGRADE
  unshare -m sh -c "mount --rbind /proc '$root/proc' && mount --rbind /dev '$root/dev' &&
    chroot '$root' sh /tmp/upgrade"
  cmp tests/transcripts/passes_6.out "$root/tmp/dialogue.out"
  echo "from $old_name 1.1.0 to deckdealer $version: as the README says"
}
