# shellcheck shell=bash
# Steps: the sources' form, the shell's, and the facts that stand in more
# than one place. (lib.sh: scratch, version, facts.)

step_format() {
  local sources
  mapfile -t sources < <(git -c safe.directory='*' ls-files '*.cpp' '*.h')
  clang-format --dry-run --Werror "${sources[@]}"
}

step_shellcheck() {
  # Every shell file of CI and of the packaging: each program, and with
  # .ci/run the files that it sources, which shellcheck reads as run reads
  # them, with the values of lib.sh.
  local programs file status=0
  mapfile -t programs < <(git -c safe.directory='*' grep -l -E '^#!/(usr/)?bin/(env )?(ba)?sh' -- .ci packaging)
  for file in .ci/*.sh .ci/steps/*.sh; do
    if ! grep -qx "source $file" .ci/run; then
      echo "$file: .ci/run does not source it, so shellcheck does not read it" >&2
      status=1
    fi
  done
  echo "shellcheck --external-sources --check-sourced ${programs[*]}"
  shellcheck --external-sources --check-sourced "${programs[@]}" || status=1
  return "$status"
}

# agree <what> <file> <value> <file> <value>: the two values are the same,
# or a line naming both, and status 1.
agree() {
  if [ "$3" != "$5" ]; then
    printf '%s differs:\n  %s: %s\n  %s: %s\n' "$1" "$2" "$3" "$4" "$5" >&2
    return 1
  fi
}

# releases_of <changelog>: "<version> <yyyy-mm-dd>" for each release in it,
# newest first: CHANGELOG.md's, or the entries of a packaging's changelog,
# whose Debian or RPM revision is left out.
releases_of() {
  case "$1" in
    CHANGELOG.md)
      sed -n 's/^release //p' <<<"$facts" ;;
    packaging/debian/changelog)
      dpkg-parsechangelog -l "$1" --format rfc822 --all |
        sed -n 's/^Version: \(.*\)-[^-]*$/\1/p; s/^Date: //p' | paste -d '\n' - - |
        while read -r release && read -r date; do
          echo "$release $(date -u -d "$date" +%F)"
        done ;;
    *.spec)
      rpmspec -q --srpm --qf '[%{CHANGELOGTIME} %{CHANGELOGNAME}\n]' "$1" |
        while read -r time name; do
          release=${name##* - }
          echo "${release%-*} $(date -u -d "@$time" +%F)"
        done ;;
  esac
}

# maintainers_of <file>: the maintainer of each entry of a packaging's
# changelog, or the one of debian/control.
maintainers_of() {
  case "$1" in
    packaging/debian/changelog)
      dpkg-parsechangelog -l "$1" --format rfc822 --all | sed -n 's/^Maintainer: //p' ;;
    packaging/debian/control)
      sed -n 's/^Maintainer: //p' "$1" ;;
    *.spec)
      rpmspec -q --srpm --qf '[%{CHANGELOGNAME}\n]' "$1" | sed 's/ - [^ ]*$//' ;;
  esac
}

step_facts() {
  local control=packaging/debian/control recipe=packaging/deckdealer.spec
  local changelog status=0 newest release date entry
  # This version is CHANGELOG.md's newest release. Each packaging's
  # changelog has an entry for every release from its first on, newest
  # first, of the same version on the same day; its newest is this one.
  newest=$(releases_of CHANGELOG.md | sed -n '1s/ .*//p')
  agree "the version" CMakeLists.txt "$version" "CHANGELOG.md's newest release" "$newest" || status=1
  agree "the version" CMakeLists.txt "$version" "$recipe's Version" \
    "$(rpmspec -q --srpm --qf '%{VERSION}' "$recipe")" || status=1
  for changelog in packaging/debian/changelog "$recipe"; do
    releases_of "$changelog" >"$scratch/releases"
    if ! [ -s "$scratch/releases" ]; then
      echo "$changelog: no entry found" >&2
      status=1
    fi
    while read -r release date; do
      entry=$(grep "^$release " "$scratch/releases" || true)
      agree "release $release" CHANGELOG.md "$release $date" "$changelog" "$entry" || status=1
    done < <(releases_of CHANGELOG.md | head -n "$(wc -l <"$scratch/releases")")
    agree "the order of the releases" CHANGELOG.md \
      "$(releases_of CHANGELOG.md | head -n "$(wc -l <"$scratch/releases")" | cut -d' ' -f1 | xargs)" \
      "$changelog" "$(cut -d' ' -f1 "$scratch/releases" | xargs)" || status=1
  done

  # The summary (whose first letter Debian writes small and RPM large), the
  # long description and the maintainer.
  local summary description maintainer
  summary=$(sed -n 's/^Description: //p' "$control")
  agree "the summary" "$control" "${summary^}" "$recipe" \
    "$(rpmspec -q --srpm --qf '%{SUMMARY}' "$recipe")" || status=1
  description=$(sed -n '/^Description: /,/^[^ ]/{/^ /p}' "$control" | sed 's/^ //; s/^\.$//')
  agree "the long description" "$control" "$description" "$recipe" \
    "$(rpmspec -q --srpm --qf '%{DESCRIPTION}' "$recipe")" || status=1
  maintainer=$(maintainers_of "$control")
  for changelog in packaging/debian/changelog "$recipe"; do
    while read -r entry; do
      agree "the maintainer" "$control" "$maintainer" "$changelog" "$entry" || status=1
    done < <(maintainers_of "$changelog")
  done

  # debian/copyright is LICENSE in Debian's machine-readable form: its
  # holder, and its text, where an empty line is written as ".".
  local copyright=packaging/debian/copyright
  agree "the copyright holder" LICENSE "$(sed -n 's/^Copyright (c) //p' LICENSE)" \
    "$copyright" "$(sed -n 's/^Copyright: //p' "$copyright")" || status=1
  agree "the licence's text" LICENSE "$(sed '1,/^Copyright (c) /d' LICENSE | sed '1{/^$/d}')" \
    "$copyright" "$(sed -n '/^License: Expat$/,$p' "$copyright" | sed -n '/^ /p' |
      sed 's/^ //; s/^\.$//')" || status=1
  [ "$status" = 0 ] && echo "the packaging agrees with CMakeLists.txt, CHANGELOG.md and LICENSE"
  return "$status"
}
