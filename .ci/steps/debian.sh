# shellcheck shell=bash
# The Debian packages: their build and its checks, the nocheck builds of
# both packagings, the cross build, the autopkgtest and the upgrade from
# 1.x. (lib.sh: scratch, version, arch.)

# debian_tree <folder>: the source tarball's Debian source tree in <folder>.
debian_tree() { rm -rf "$1" && sh packaging/debian-tree "$(tarball)" "$1"; }

# play_deb <package> [<emulator>...]: the program of the package plays.
play_deb() {
  rm -rf "$scratch/deb-unpacked" && dpkg-deb -x "$1" "$scratch/deb-unpacked"
  shift
  play "$scratch/deb-unpacked/usr/games/deckdealer" "$@"
}

step_debian() {
  local tree id
  tree=$(debian_tree "$scratch/debian")
  logged "$scratch/debian.log" sh -c "cd '$tree' && dpkg-buildpackage -us -uc"
  tests_ran "$scratch/debian.log"
  lintian --pedantic -I -E --fail-on error,warning "$scratch"/debian/deckdealer_*_"$arch".changes
  blhc --debian --all "$scratch/debian.log"
  play_deb "$scratch/debian/deckdealer_$version-1_$arch.deb"
  # The program's symbols in the -dbgsym package, under its build ID.
  id=$(readelf -nW "$scratch/deb-unpacked/usr/games/deckdealer" | sed -n 's/.*Build ID: \(..\)/\1\//p')
  dpkg-deb -c "$scratch/debian/deckdealer-dbgsym_$version-1_$arch.deb" | grep -F "/usr/lib/debug/.build-id/$id.debug"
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
  local deb="$scratch/debian-cross/deckdealer_$version-1_arm64.deb"
  dpkg-deb -f "$deb" Architecture Depends
  play_deb "$deb" qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib
}

step_autopkgtest() {
  local tree program=/usr/games/deckdealer status=0
  tree=$(nocheck_debs)
  # (apt's own user may not enter the folders above the clone.)
  echo 'APT::Sandbox::User "root";' >"$scratch/apt.conf"
  APT_CONFIG="$scratch/apt.conf" logged "$scratch/autopkgtest.log" autopkgtest "$scratch/nocheck/deckdealer_$version-1_$arch.deb" \
    "$tree" -- null
  grep -E '^upstream-suite +PASS' "$scratch/autopkgtest.log"
  grep -E '^transcripts +PASS' "$scratch/autopkgtest.log"
  # The installed package is still there: its transcripts test must fail
  # a program that writes the king of clubs as the king of diamonds.
  mv "$program" "$program.right"
  # shellcheck disable=SC2016 # "$@" is the wrapper's own
  printf '#!/bin/sh\n"%s" "$@" | sed -u "s/ Kc / Kd /"\n' "$program.right" >"$program"
  chmod +x "$program"
  (cd "$tree" && AUTOPKGTEST_TMP=$(mktemp -d -p "$scratch") sh debian/tests/transcripts) || status=$?
  mv "$program.right" "$program"
  dpkg --purge deckdealer
  if [ "$status" = 0 ]; then
    fail "the transcripts test passes a program that writes a card wrong"
  fi
}

step_upgrade() {
  # A user of 1.1.0's package, in a Debian 12 system of its own, follows
  # the README: the package of the old name is gone, deckdealer plays, and
  # apt would upgrade to nothing of the old name, where before it would
  # have swapped ours for Debian's unrelated package of that name.
  local root="$scratch/upgrade" old="$scratch/release-1.1.0" remove install old_name
  remove=$(grep -x 'sudo apt remove [a-z]*' README.md)
  old_name=${remove##* }
  install=$(grep -x 'sudo apt install \./deckdealer_<version>-1_amd64\.deb' README.md)
  rm -rf "$old" && mkdir -p "$old"
  git archive 3e72b9f | tar -x -C "$old"
  logged "$old.log" sh -c "cmake -S '$old' -B '$old/build' -DBUILD_TESTING=OFF &&
    cmake --build '$old/build' && cd '$old/build' && umask 022 && cpack"
  nocheck_debs >/dev/null
  bookworm "$root"
  cp "$old/build/${old_name}_1.1.0_amd64.deb" "$scratch/nocheck/deckdealer_$version-1_amd64.deb" "$root/tmp/"
  cat >"$scratch/upgrade.sh" <<EOF_UPGRADE
cd /tmp
apt-get update -qq
apt-get install -y -qq ./${old_name}_1.1.0_amd64.deb >/dev/null
apt-get -s upgrade | grep '^Inst $old_name '
${remove} -y -qq >/dev/null
${install//<version>/$version} -y -qq >/dev/null
if dpkg-query -W -f '\${Status}\n' $old_name 2>/dev/null | grep installed; then echo '$old_name is still installed' >&2; exit 1; fi
if apt-get -s upgrade | grep '^Inst $old_name '; then echo 'apt would upgrade to the above' >&2; exit 1; fi
printf '5\n2\n3\n3\n17\n' | /usr/games/deckdealer >/tmp/dialogue.out
EOF_UPGRADE
  in_system "$root" "$scratch/upgrade.sh"
  cmp tests/transcripts/passes_6.out "$root/tmp/dialogue.out"
  echo "from $old_name 1.1.0 to deckdealer $version: as the README says"
}
