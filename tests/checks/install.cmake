# Installs the build and checks that exactly the expected files are
# installed, no more and no fewer. The install goes under a DESTDIR of the
# test's own, the scratch directory, so that it writes nothing outside it
# whatever the prefix, an absolute install directory or a DESTDIR in the
# environment would say.
#
#   cmake -DBUILD_DIR=<build> [-DCONFIG=<configuration>] -DSCRATCH=<dir>
#         -DFILES=<list> -P install.cmake
#
# Each of FILES is a path relative to the prefix, or an absolute one.

set(prefix /prefix)
file(REMOVE_RECURSE ${SCRATCH})
set(ENV{DESTDIR} ${SCRATCH})
if(CONFIG)
  set(configuration --config ${CONFIG})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    ${configuration}
  RESULT_VARIABLE status
)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "install failed: ${status}")
endif()

set(expected "")
foreach(file IN LISTS FILES)
  if(NOT IS_ABSOLUTE ${file})
    set(file ${prefix}/${file})
  endif()
  cmake_path(NORMAL_PATH file)
  string(REGEX REPLACE "^/+" "" file "${file}")
  list(APPEND expected ${file})
endforeach()
list(SORT expected)
# The scratch directory's path is escaped for the glob, so that a "[",
# "]", "*" or "?" in it stands for itself.
string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${SCRATCH}")
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${SCRATCH}"
  "${pattern}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " expected "${expected}")
  string(REPLACE ";" "\n  " installed "${installed}")
  message(FATAL_ERROR "expected the install to hold, under ${SCRATCH}:\n"
    "  ${expected}\nfound:\n  ${installed}")
endif()
