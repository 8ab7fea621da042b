# Whatever CHANGELOG.md and LICENSE hold (a distribution may patch them),
# configure, build, test and a plain install work, and configure warns,
# naming the line; cpack refuses the zip, and the release stops before it
# builds anything, in configure's words. cpack also refuses a build
# directory whose path it would read as a pattern, before it makes an
# empty zip.
#
#   cmake -DSOURCE_DIR=<sources> -DSCRATCH=<dir> -DCTEST=<ctest>
#         -DCPACK=<cpack> -P documents.cmake

include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

# The sources as they stand, new files among them, in a copy.
set(copy ${SCRATCH}/sources)
file(REMOVE_RECURSE ${SCRATCH})
check_run("git ls-files" git -C ${SOURCE_DIR} ls-files --cached --others
  --exclude-standard)
string(REGEX MATCHALL "[^\n]+" files "${output}")
foreach(file IN LISTS files)
  get_filename_component(folder ${copy}/${file} DIRECTORY)
  file(COPY ${SOURCE_DIR}/${file} DESTINATION ${folder})
endforeach()
set(original ${SOURCE_DIR})
set(SOURCE_DIR ${copy})

# refuses_zip(<build> <text>): cpack in a Windows build fails, saying the
# text, and makes no zip.
function(refuses_zip build text)
  check_fails("cpack in ${build}" ${CMAKE_COMMAND} -E chdir ${build} ${CPACK})
  check_says("cpack in ${build}" "${output}" "${text}")
  file(GLOB zips "${build}/*.zip")
  if(zips)
    message(FATAL_ERROR "cpack left a zip: ${zips}")
  endif()
endfunction()
set(windows -DBUILD_TESTING=OFF
  -DCMAKE_TOOLCHAIN_FILE=${copy}/cmake/mingw-w64-i686.cmake)

set(odd "${SCRATCH}/out [1]")
check_configure(${odd} ${windows})
check_run("build" ${CMAKE_COMMAND} --build ${odd})
refuses_zip(${odd} "CPack reads the characters [ ] * ? in its path as a pattern")

file(WRITE ${copy}/CHANGELOG.md
  "# Changelog\n\n### Added\n\n* a change\n\n## [9.9] - 2026-13-01\n")
file(WRITE ${copy}/LICENSE "Patched by a distribution.\n")
set(impossible "CHANGELOG.md: expected a date that exists, from 1970 on, in \"## [9.9] - 2026-13-01\"")
check_configure(${SCRATCH}/build -DBUILD_TESTING=ON)
check_says("configure" "${output}" "${impossible}")
check_run("build" ${CMAKE_COMMAND} --build ${SCRATCH}/build)
check_run("the tests" ${CTEST} --test-dir ${SCRATCH}/build --output-on-failure)
check_run("install" ${CMAKE_COMMAND} --install ${SCRATCH}/build --prefix
  ${SCRATCH}/prefix)
check_configure(${SCRATCH}/win32 ${windows})
check_run("build" ${CMAKE_COMMAND} --build ${SCRATCH}/win32)
refuses_zip(${SCRATCH}/win32 "CHANGELOG.md: expected a date that exists")

check_fails("the release" bash ${copy}/packaging/release)
if(NOT output STREQUAL "release: ${copy}/${impossible}.\n")
  message(FATAL_ERROR "the release did not stop at once with configure's "
    "words, \"release: ${copy}/${impossible}.\":\n${output}")
endif()
if(EXISTS ${copy}/build-release)
  message(FATAL_ERROR "the release made ${copy}/build-release before it stopped")
endif()

# Another version in CHANGELOG.md: a warning, then a refusal.
file(READ ${original}/CHANGELOG.md changelog)
string(REGEX REPLACE "\n## \\[[0-9][^]]*\\]" "\n## [0.0.1]" changelog "${changelog}")
file(WRITE ${copy}/CHANGELOG.md "${changelog}")
check_run("configure" ${CMAKE_COMMAND} ${SCRATCH}/build)
check_says("configure" "${output}" "the newest release is 0.0.1")
check_run("configure" ${CMAKE_COMMAND} ${SCRATCH}/win32)
refuses_zip(${SCRATCH}/win32 "expected the newest release to be this build's version")
