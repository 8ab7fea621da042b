# The facts that stand in more than one place agree: this version is
# CHANGELOG.md's newest release and the recipe's Version; each packaging's
# changelog has an entry for every release from its first on, newest
# first, of the same version on the same day; the summary, the long
# description and the maintainer are the same in debian/control, the
# recipe and every changelog entry; and debian/copyright is LICENSE.
# Every fact that differs is named, with both values.
#
#   cmake -DSOURCE_DIR=<sources> -DVERSION=<version> -P facts.cmake

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
include(${SOURCE_DIR}/cmake/changelog.cmake)
set(control ${SOURCE_DIR}/packaging/debian/control)
set(recipe ${SOURCE_DIR}/packaging/deckdealer.spec)
set(differences "")

# agree(<what> <where> <value> <where> <value>)
function(agree what firstPlace first secondPlace second)
  if(NOT first STREQUAL second)
    string(APPEND differences "${what} differs:\n  ${firstPlace}: ${first}\n"
      "  ${secondPlace}: ${second}\n")
    set(differences "${differences}" PARENT_SCOPE)
  endif()
endfunction()

# day(<time> <result>): the UTC day of a time that date(1) reads.
function(day time result)
  check_run("date" date -u -d "${time}" +%F)
  string(STRIP "${output}" output)
  set(${result} ${output} PARENT_SCOPE)
endfunction()

# rpm_query(<format> <result>): the recipe's source package, queried.
function(rpm_query format result)
  check_run("rpmspec" rpmspec -q --srpm --qf "${format}" ${recipe})
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

deckdealer_read_changelog(${SOURCE_DIR}/CHANGELOG.md changelog)
list(GET changelog_RELEASES 0 newest)
string(REGEX REPLACE " .*" "" newest "${newest}")
agree("the version" CMakeLists.txt "${VERSION}" "CHANGELOG.md's newest release" "${newest}")
rpm_query("%{VERSION}" recipeVersion)
agree("the version" CMakeLists.txt "${VERSION}" "the recipe's Version" "${recipeVersion}")

# Each packaging's entries, as "<version> <day>", and their maintainers.
check_run("dpkg-parsechangelog" dpkg-parsechangelog -l
  ${SOURCE_DIR}/packaging/debian/changelog --format rfc822 --all)
string(REGEX MATCHALL "Version: [^\n]*-[^-\n]*\n|Maintainer: [^\n]*|Date: [^\n]*"
  fields "${output}")
set(debianReleases "")
set(debianMaintainers "")
foreach(field IN LISTS fields)
  if(field MATCHES "^Version: (.*)-[^-]*\n$")
    set(release ${CMAKE_MATCH_1})
  elseif(field MATCHES "^Maintainer: (.*)")
    list(APPEND debianMaintainers "${CMAKE_MATCH_1}")
  elseif(field MATCHES "^Date: (.*)")
    day("${CMAKE_MATCH_1}" date)
    list(APPEND debianReleases "${release} ${date}")
  endif()
endforeach()
rpm_query("[%{CHANGELOGTIME} %{CHANGELOGNAME}\n]" entries)
string(REGEX MATCHALL "[^\n]+" entries "${entries}")
set(recipeReleases "")
set(recipeMaintainers "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^([0-9]+) (.*) - (.*)-[^-]*$" entry "${entry}")
  day("@${CMAKE_MATCH_1}" date)
  list(APPEND recipeMaintainers "${CMAKE_MATCH_2}")
  list(APPEND recipeReleases "${CMAKE_MATCH_3} ${date}")
endforeach()

foreach(packaging debian recipe)
  list(LENGTH ${packaging}Releases count)
  if(count EQUAL 0)
    set(differences "${differences}the ${packaging} changelog: no entry found\n")
    continue()
  endif()
  list(SUBLIST changelog_RELEASES 0 ${count} expected)
  string(REPLACE ";" ", " expected "${expected}")
  string(REPLACE ";" ", " found "${${packaging}Releases}")
  agree("the releases" CHANGELOG.md "${expected}" "the ${packaging} changelog" "${found}")
endforeach()

# The summary (whose first letter Debian writes small and RPM large), the
# long description, where Debian writes an empty line as ".", and the
# maintainer.
file(READ ${control} controlText)
string(REGEX MATCH "\nDescription: ([^\n]*)\n((( [^\n]*)\n)*)" _ "${controlText}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX REPLACE "(^|\n) \\.?" "\\1" description "${CMAKE_MATCH_2}")
string(STRIP "${description}" description)
string(SUBSTRING "${summary}" 0 1 first)
string(TOUPPER "${first}" first)
string(SUBSTRING "${summary}" 1 -1 rest)
rpm_query("%{SUMMARY}" recipeSummary)
agree("the summary" debian/control "${first}${rest}" "the recipe" "${recipeSummary}")
rpm_query("%{DESCRIPTION}" recipeDescription)
agree("the long description" debian/control "${description}" "the recipe" "${recipeDescription}")
string(REGEX MATCH "\nMaintainer: ([^\n]*)" _ "${controlText}")
set(maintainer "${CMAKE_MATCH_1}")
list(REMOVE_DUPLICATES debianMaintainers)
list(REMOVE_DUPLICATES recipeMaintainers)
agree("the maintainer" debian/control "${maintainer}" "the Debian changelog" "${debianMaintainers}")
agree("the maintainer" debian/control "${maintainer}" "the recipe's changelog" "${recipeMaintainers}")

# debian/copyright: LICENSE's holder, and its text, where Debian writes an
# empty line as ".".
file(READ ${SOURCE_DIR}/LICENSE license)
file(READ ${SOURCE_DIR}/packaging/debian/copyright copyright)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n\n(.*)" _ "${license}")
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" licenseText)
string(REGEX MATCH "\nCopyright: ([^\n]*)" _ "${copyright}")
agree("the copyright holder" LICENSE "${holder}" debian/copyright "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nLicense: Expat\n( [^\n]*\n)+$" copyrightText "${copyright}")
string(REGEX REPLACE "^\nLicense: Expat\n" "" copyrightText "${copyrightText}")
string(REGEX REPLACE "(^|\n) \\.?" "\\1" copyrightText "${copyrightText}")
string(STRIP "${copyrightText}" copyrightText)
agree("the licence's text" LICENSE "${licenseText}" debian/copyright "${copyrightText}")

# (message() with no mode writes the text as it stands.)
if(NOT differences STREQUAL "")
  message("${differences}")
  message(FATAL_ERROR "the packaging and the sources disagree on the facts above")
endif()
