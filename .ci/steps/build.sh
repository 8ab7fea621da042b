# shellcheck shell=bash
# The workflow presets' steps and their own extra checks, and the first
# screen of CONTRIBUTING.md. (lib.sh: scratch, version.)

step_preset() {
  cmake --workflow --preset "$1"
  if declare -F "preset_$1" >/dev/null; then "preset_$1"; fi
}

preset_libcxx() { ldd build-libcxx/deckdealer | grep 'libc++\.so'; }

# A 64-bit Windows console program, whose zip passes check_zip and whose
# program in it passes the end-to-end suite.
preset_windows() {
  file -b build-windows/deckdealer.exe | grep '^PE32+ executable (console) x86-64'
  check_zip windows win64
  play_windows "$scratch/zip-windows/deckdealer-$version-win64/deckdealer.exe"
}

# The 32-bit Windows console program of the release's zip, which passes
# check_zip. As nothing runs it, a DLL that it needs and Windows lacks
# (MinGW's own, where it is not linked statically) is caught here.
preset_win32() {
  local program=build-win32/deckdealer.exe dlls
  file -b "$program" | grep '^PE32 executable (console) Intel 80386'
  dlls=$(objdump -p "$program" | sed -n 's/^\tDLL Name: //p' | sort | xargs)
  [ "$dlls" = "KERNEL32.dll msvcrt.dll" ] ||
    fail "$program needs $dlls; Windows gives it KERNEL32.dll and msvcrt.dll alone"
  check_zip win32 win32
}

# check_zip <preset> <system>: the zip that cpack makes in the preset's
# build, unpacked in $scratch/zip-<preset>, holds each document with
# Windows' line ends and what its README names, and is the same bytes
# under umask 077. (The install test checks which files it holds.)
check_zip() {
  (cd "build-$1" && cpack)
  local zip="build-$1/deckdealer-$version-$2.zip" unpacked="$scratch/zip-$1" text name
  rm -rf "$unpacked" && mkdir -p "$unpacked"
  (cd "$unpacked" && cmake -E tar xf "$OLDPWD/$zip")
  local folder="$unpacked/deckdealer-$version-$2"
  for text in "$folder"/*.txt; do
    name=$(basename "$text" .txt)
    [ -f "$name" ] || name=$name.md
    [ "$name" = README.md ] || sed 's/$/\r/' "$name" | cmp - "$text"
  done
  grep -oE '\b[A-Z]+\.(md|txt)\b' "$folder/README.txt" | sort -u | while read -r name; do
    [ -f "$folder/$name" ] || fail "README.txt names $name, which the zip does not hold"
  done
  cp "$zip" "$scratch/$1-umask-022.zip"
  (cd "build-$1" && umask 077 && cpack)
  cmp "$scratch/$1-umask-022.zip" "$zip"
}

# play_windows <deckdealer.exe>: the windows preset's end-to-end suite,
# under Wine as the preset sets it up, on the program given.
play_windows() {
  cmake --preset windows -DDECKDEALER_TEST_PROGRAM="$(realpath "$1")" >/dev/null
  local status=0
  ctest --preset windows -R '^transcript\.' || status=$?
  cmake --preset windows -DDECKDEALER_TEST_PROGRAM= >/dev/null
  return "$status"
}

# debian12 <root>: a new Debian 12 system with sudo (made from the network
# once) at <root>, whose apt takes yes for an answer.
debian12() {
  [ -f "$scratch/bookworm.tar" ] ||
    logged "$scratch/bookworm.log" mmdebstrap --variant=apt --include=sudo bookworm "$scratch/bookworm.tar"
  rm -rf "$1" && mkdir -p "$1/clone" && tar -xf "$scratch/bookworm.tar" -C "$1"
  echo 'APT::Get::Assume-Yes "true";' >"$1/etc/apt/apt.conf.d/90yes"
}

# in_debian12 <root> <log>: <root>/tmp/script, run by root's sh -eu in the
# system at <root>, with this clone at /clone; its output also in <log>.
# It fails where a test was left unrun.
in_debian12() {
  cat "$1/tmp/script"
  unshare -m sh -c "mount --rbind /proc '$1/proc' && mount --rbind /dev '$1/dev' &&
    mount --bind '$PWD' '$1/clone' && env -u TMPDIR chroot '$1' sh -eu /tmp/script" 2>&1 |
    tee "$2"
  if grep -E '^-- Skipped test |\*\*\*(Skipped|Not Run)' "$2"; then
    fail "the tests above were left unrun"
  fi
}

# CONTRIBUTING.md's first screen, typed by root in a new Debian 12 system.
step_first-screen() {
  local root="$scratch/first-screen"
  debian12 "$root"
  { echo 'cd /tmp && set -x'
    awk '/^## A first change/ {on = 1} on && /^```$/ {n++; next} on && n == 1' CONTRIBUTING.md |
      sed 's|<repository>|/clone|; s/$/ || exit 1/'
  } >"$root/tmp/script"
  in_debian12 "$root" "$scratch/first-screen.log"
}
