# shellcheck shell=bash
# Steps: the Debian packages, their checks and their autopkgtest; and what
# the release step checks of its Debian packages. (lib.sh: scratch,
# version, arch.)

# debian_tree <directory>: the source tarball as a Debian source tree in
# <directory> (packaging/debian-tree); prints the tree's path.
debian_tree() {
  local tarball
  tarball=$(release_tarball)
  rm -rf "$1"
  sh packaging/debian-tree "$tarball" "$1"
}

# lintian_quiet <file>...: lintian finds no error and no warning.
lintian_quiet() {
  lintian --pedantic -I -E --fail-on error,warning "$@"
}

# play_deb <package> [<emulator>...]: the program of a Debian package,
# unpacked, plays.
play_deb() {
  rm -rf "$scratch/deb-unpacked"
  dpkg-deb -x "$1" "$scratch/deb-unpacked"
  shift
  play "$scratch/deb-unpacked/usr/games/deckdealer" "$@"
}

# check_release_debs <folder>: the release's Debian packages: lintian, a
# program that plays, and its symbols in the -dbgsym package under its
# build ID.
check_release_debs() {
  local deb="$1/deckdealer_$version-1_$arch.deb" id
  lintian_quiet "$1"/*.deb "$1"/*.buildinfo
  play_deb "$deb"
  id=$(readelf -nW "$scratch/deb-unpacked/usr/games/deckdealer" | sed -n 's/.*Build ID: //p')
  dpkg-deb -c "$1/deckdealer-dbgsym_$version-1_$arch.deb" |
    grep -F "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
}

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
  # shellcheck disable=SC2016 # "$@" is the wrapper's own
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
