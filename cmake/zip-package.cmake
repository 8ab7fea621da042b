# Makes the Windows zip from the files that cpack has staged, every entry
# under one folder named as the package and in sorted order, where CPack's
# own zip takes the order that the file system gives. cmake -E tar stamps
# each entry's times with SOURCE_DATE_EPOCH, and a zip holds them as local
# times: cpack-project-config.cmake sets both that and the time zone UTC.
get_filename_component(parent ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
file(GLOB_RECURSE files RELATIVE ${parent} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
set(zip ${parent}/${CPACK_PACKAGE_FILE_NAME}.zip)
file(REMOVE ${zip})
# Each entry is named by the path it is given, relative here.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${files}
  WORKING_DIRECTORY ${parent}
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip})
