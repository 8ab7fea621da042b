# The source tarball (the dist target): it holds the commit's files under
# one folder, owned by root, and nothing else; its checksum holds; and
# unpacked where no git repository is, the README's two commands work as
# they stand there, and dist says that it needs a git checkout.
#
#   cmake -DSOURCE_DIR=<sources> -DBUILD=<build> -DSCRATCH=<dir>
#         -DVERSION=<version> -P dist.cmake

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(name deckdealer-${VERSION})
set(tarball ${BUILD}/${name}.tar.gz)
check_run("dist" ${CMAKE_COMMAND} --build ${BUILD} --target dist)
file(SHA256 ${tarball} sum)
file(READ ${tarball}.sha256 recorded)
if(NOT recorded STREQUAL "${sum}  ${name}.tar.gz\n")
  message(FATAL_ERROR "${tarball}.sha256 holds \"${recorded}\", not its checksum ${sum}")
endif()

check_run("tar" tar -tvzf ${tarball})
string(REGEX MATCHALL "[^\n]+" entries "${output}")
set(listed "")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^[-d][rwx-]+ root/root ")
    message(FATAL_ERROR "a tarball entry not owned by root/root: ${entry}")
  endif()
  if(entry MATCHES "^- *[rwx-]+ [^ ]+ +[0-9]+ [^ ]+ [^ ]+ (.*)$")
    list(APPEND listed "${CMAKE_MATCH_1}")
  endif()
endforeach()
check_run("git ls-tree" git -C ${SOURCE_DIR} ls-tree -r --name-only HEAD)
string(REGEX MATCHALL "[^\n]+" committed "${output}")
list(TRANSFORM committed PREPEND ${name}/)
list(SORT committed)
list(SORT listed)
if(NOT listed STREQUAL committed)
  set(extra ${listed})
  list(REMOVE_ITEM extra ${committed})
  set(missing ${committed})
  list(REMOVE_ITEM missing ${listed})
  message(FATAL_ERROR "the tarball is not the commit's files:\n"
    "  not in the commit: ${extra}\n  missing: ${missing}")
endif()

set(unpacked ${SCRATCH}/unpacked)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${unpacked})
check_run("unpack" tar -xzf ${tarball} -C ${unpacked})
set(ENV{GIT_CEILING_DIRECTORIES} ${unpacked})
file(STRINGS ${SOURCE_DIR}/README.md commands REGEX "^cmake -S \\. -B build ")
list(LENGTH commands count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected the README's two commands, each on a line "
    "that begins \"cmake -S . -B build \"; found ${count}")
endif()
foreach(command IN LISTS commands)
  execute_process(COMMAND sh -c "${command}" WORKING_DIRECTORY ${unpacked}/${name}
    INPUT_FILE /dev/null RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the README's command failed (${status}) in the "
      "unpacked tarball: ${command}\n${output}")
  endif()
endforeach()
check_fails("dist in the unpacked tarball" ${CMAKE_COMMAND} --build
  ${unpacked}/${name}/build --target dist)
check_says("dist in the unpacked tarball" "${output}"
  "is not one (an unpacked tarball is not)")
