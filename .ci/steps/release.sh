# shellcheck shell=bash
# Steps: the release, as RELEASING.md makes it, and the same bytes whoever
# makes it. What it checks of each package is the packaging's own file's
# (debian.sh, rpm.sh). (lib.sh: scratch, version.)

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

  check_release_debs "$out"
  check_release_rpms "$out"
  # The zip's program passes the end-to-end suite under Wine.
  play_windows "$(unpacked_zip "$out/deckdealer-$version-win32.zip")/deckdealer.exe"
}


# same_release <folder> <folder>: two releases hold the same files, of the
# same bytes. A .buildinfo records when its build ran and with how many
# CPUs, and so differs from build to build; of it, and of its .sha256, the
# checksums of the packages that it lists must agree.
same_release() {
  local file status=0
  diff <(cd "$1" && ls) <(cd "$2" && ls) || return 1
  for file in "$1"/*; do
    case "$file" in
      *.buildinfo)
        diff <(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$file") \
          <(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$2/${file##*/}") || status=1
        ;;
      *.buildinfo.sha256) ;;
      *) cmp "$file" "$2/${file##*/}" || status=1 ;;
    esac
  done
  [ "$status" = 0 ] && echo "the same release in $1 and $2"
}

step_users() {
  # The release, made by root here and by the user nobody in a clone that
  # it owns, made under umask 077: the same bytes. Both are started while
  # this step holds the lock on rpmbuild's directory, with what a release
  # of nobody's, killed there, has left in it: each waits, then succeeds.
  # (The clone lies outside this one, whose folders nobody may not be
  # allowed to enter.)
  local parent copy top="/tmp/deckdealer-$version-rpmbuild"
  parent=$(mktemp -d)
  chmod 755 "$parent"
  copy=$parent/nobody
  (umask 077 && git -c safe.directory='*' clone --quiet . "$copy")
  chown -R 65534:65534 "$copy"
  setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$copy" \
    sh -c "cd '$copy' && $(release_command)" >"$scratch/users-killed.log" 2>&1 &
  local killed=$!
  while kill -0 "$killed" 2>/dev/null && [ ! -d "$top/BUILD" ]; do sleep 0.1; done
  pkill -KILL -P "$killed" || true
  kill -KILL "$killed" || true
  pkill -KILL -f "rpmbuild.*$top" || true
  wait "$killed" || true
  ls -d "$top"
  exec 9<"$top.lock"
  flock 9
  # (The releases do not inherit the step's lock, which would then outlast
  # its release.)
  logged "$scratch/users-root.log" bash -c "$(release_command)" 9<&- &
  local root=$!
  logged "$scratch/users-nobody.log" setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$copy" sh -c "cd '$copy' && $(release_command)" 9<&- &
  local nobody=$! waited=0
  until [ "$(cat "$scratch"/users-{root,nobody}.log | grep -c 'waiting for it')" = 2 ]; do
    sleep 1
    waited=$((waited + 1))
    [ "$waited" -lt 900 ] || { echo "the releases did not wait" >&2; return 1; }
  done
  exec 9<&-
  wait "$root"
  wait "$nobody"
  same_release build-release/out "$copy/build-release/out"
  rm -rf "$parent"
}

step_reprotest() {
  # The release, made twice on a clone, the second time varied in every
  # way but user_group, which needs a second user and a sudo configured
  # for it (the users step varies the user); the number of CPUs goes down
  # to one. reprotest's verdict is the step's: it compares every file of
  # the release but the .buildinfo and its checksum, which record when
  # the Debian build ran and with how many CPUs. (Each pattern ends in the
  # last letter of .deb, .rpm, .zip or .gz, and .buildinfo's is o.)
  local source
  source=$(mktemp -d)/deckdealer
  git -c safe.directory='*' clone --quiet . "$source"
  rm -rf "$scratch/reprotest"
  local status=0
  (cd "$source" && reprotest --min-cpus 1 --vary=+all,-user_group \
    --store-dir "$scratch/reprotest" -c "$(release_command)" . \
    'build-release/out/*[bmpz] build-release/out/*[bmpz].sha256') || status=$?
  rm -rf "$(dirname "$source")"
  return "$status"
}
