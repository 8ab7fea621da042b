# shellcheck shell=bash
# The release, as RELEASING.md makes it, and the same bytes whoever makes
# it. (lib.sh: scratch, version, arch; debian.sh: play_deb; rpm.sh:
# rpm_unpacked.)

step_release() {
  # Root's release here, and at once one by the user nobody, in a clone
  # made under umask 077 that appears to it at /mnt. Neither may write in
  # /tmp or /var/tmp, read-only there and holding what a release of
  # nobody's by an older recipe left behind.
  local command copy="$scratch/nobody/deckdealer" out=build-release/out file
  command=$(release_command)
  rm -rf "$scratch/nobody" && mkdir -p "$scratch/nobody"
  (umask 077 && git clone --quiet . "$copy")
  chown -R 65534:65534 "$scratch/nobody"
  cat >"$scratch/releases.sh" <<EOF_RELEASES
mount --bind '$PWD' /mnt
mount -t tmpfs -o mode=1777 tmpfs /tmp
mount -t tmpfs -o mode=1777 tmpfs /var/tmp
# (This clone, where it lay under one of them, in its place again.)
mkdir -p '$PWD'
mount --bind /mnt '$PWD'
umount /mnt
mount --bind '$scratch/nobody' /mnt
install -d -o 65534 -g 65534 -m 700 /tmp/deckdealer-$version-rpmbuild
install -o 65534 -g 65534 -m 600 /dev/null /tmp/deckdealer-$version-rpmbuild.lock
mount -o remount,ro /tmp
mount -o remount,ro /var/tmp
$command >'$scratch/release-root.log' 2>&1 &
root=\$!
setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/mnt/deckdealer \
  sh -c 'cd /mnt/deckdealer && umask 077 && $command' >'$scratch/release-nobody.log' 2>&1 &
nobody=\$!
status=0
wait \$root || { tail -n 30 '$scratch/release-root.log'; echo "root's release failed" >&2; status=1; }
wait \$nobody || { tail -n 30 '$scratch/release-nobody.log'; echo "nobody's release failed" >&2; status=1; }
exit \$status
EOF_RELEASES
  unshare -m sh -e "$scratch/releases.sh"
  grep '^release: warning' "$scratch/release-root.log" || true
  (cd "$out" && ls -l && sha256sum -c ./*.sha256)
  for file in "$out"/*; do
    [ "${file%.sha256}" != "$file" ] || [ -f "$file.sha256" ] || fail "no checksum for $file"
  done
  # The .buildinfo records when the Debian build ran, and with how many
  # CPUs; the packages that it lists are compared whole.
  diff -r -x '*.buildinfo' -x '*.buildinfo.sha256' "$out" "$copy/$out"
  echo "the same release, made by root and by nobody"
  play_deb "$out/deckdealer_$version-1_$arch.deb"
  rpm_unpacked "$scratch/release-rpm" "$out/deckdealer-$version-1.$(uname -m).rpm"
  play "$scratch/release-rpm/usr/bin/deckdealer"
}

step_reprotest() {
  # Varied in every way but user_group, which needs a second user and a
  # sudo set up for it (the release step varies the user); down to one
  # CPU. It compares every file but the .buildinfo and its checksum (each
  # pattern ends in the last letter of .deb, .rpm, .zip or .gz).
  local source="$scratch/reprotest-source"
  rm -rf "$source" "$scratch/reprotest"
  git clone --quiet . "$source"
  (cd "$source" && reprotest --min-cpus 1 --vary=+all,-user_group \
    --store-dir "$scratch/reprotest" -c "$(release_command)" . \
    'build-release/out/*[bmpz] build-release/out/*[bmpz].sha256')
}
