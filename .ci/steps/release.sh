# Steps: the same bytes, whoever makes them.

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
  local copy="$scratch/nobody" top="/tmp/deckdealer-$version-rpmbuild"
  rm -rf "$copy"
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
}

step_odd-path() {
  # CPack would find no files to package there; the zip is refused before
  # it is made.
  local odd="$scratch/out [1]"
  cmake -S . -B "$odd" -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
  cmake --build "$odd"
  fails "$scratch/odd.log" sh -c "cd '$odd' && cpack"
  says "$scratch/odd.log" 'CPack reads the characters [ ] * ? in its path as a pattern'
  if ls "$odd"/*.zip 2>/dev/null; then return 1; fi
}

step_reprotest() {
  # The release, made twice on a clone, the second time varied in every
  # way but user_group, which needs a second user and a sudo configured
  # for it (the users step varies the user); the number of CPUs goes down
  # to one. reprotest's own verdict counts the .buildinfo, which differs
  # from build to build, so the two are compared here.
  local source store="$scratch/reprotest"
  source=$(mktemp -d)/deckdealer
  git -c safe.directory='*' clone --quiet . "$source"
  rm -rf "$store"
  (cd "$source" && reprotest --min-cpus 1 --vary=+all,-user_group --store-dir "$store" \
    -c "$(release_command)" . 'build-release/out/*') >"$scratch/reprotest.log" 2>&1 || true
  tail -n 20 "$scratch/reprotest.log"
  rm -rf "$(dirname "$source")"
  same_release "$store/control/source-root/build-release/out" \
    "$store/experiment-1/source-root/build-release/out"
}
