# Makes the Windows zip from the files that cpack has staged, every entry
# under one folder named as the package and in sorted order, where CPack's
# own zip takes the order that the file system gives. cmake -E tar stamps
# each entry's times with SOURCE_DATE_EPOCH, and a zip holds them as local
# times: cpack-project-config.cmake sets both that and the time zone UTC.
# It also records the user and group IDs of whoever staged the files, which
# strip-nondeterminism, Debian's tool for just this, sets to 0.
include(${CMAKE_CURRENT_LIST_DIR}/files-under.cmake)

get_filename_component(parent ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
get_filename_component(folder ${CPACK_TEMPORARY_DIRECTORY} NAME)
dealer_files_under(${CPACK_TEMPORARY_DIRECTORY} files)
list(TRANSFORM files PREPEND ${folder}/)
set(zip ${parent}/${CPACK_PACKAGE_FILE_NAME}.zip)
file(REMOVE ${zip})
# Each entry is named by the path it is given, relative here.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${files}
  WORKING_DIRECTORY ${parent}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${DEALER_STRIP_NONDETERMINISM} --type zip --timestamp
    $ENV{SOURCE_DATE_EPOCH} ${zip}
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip})
