# Installs the build into an empty prefix and checks that each of the
# expected files is there, and that none of the absent ones is. A DESTDIR in the environment is honoured, as by
# every install: the files then land under $DESTDIR<prefix>.
#
#   cmake -DBUILD_DIR=<build> [-DCONFIG=<configuration>] -DPREFIX=<dir>
#         -DFILES=<list> [-DABSENT=<list>] -P check_install.cmake

set(installed "$ENV{DESTDIR}${PREFIX}")
file(REMOVE_RECURSE ${installed})
if(CONFIG)
  set(configuration --config ${CONFIG})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} ${configuration}
  RESULT_VARIABLE status
)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "install failed: ${status}")
endif()
foreach(expected IN LISTS FILES)
  if(NOT EXISTS ${installed}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
foreach(absent IN LISTS ABSENT)
  if(EXISTS ${installed}/${absent})
    message(FATAL_ERROR "installed, but belongs to a package alone: ${absent}")
  endif()
endforeach()
