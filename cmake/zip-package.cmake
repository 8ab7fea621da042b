# Makes the Windows zip from the files that cpack has staged: every entry
# under one folder named as the package, in sorted order, and each with
# the time of SOURCE_DATE_EPOCH, which cpack-project-config.cmake sets
# (string(TIMESTAMP) reads it), in the time zone UTC, set there too, as a
# zip holds local times.
get_filename_component(parent ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
file(GLOB_RECURSE files RELATIVE ${parent} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
string(TIMESTAMP time "%Y-%m-%d %H:%M:%S UTC" UTC)
set(zip ${parent}/${CPACK_PACKAGE_FILE_NAME}.zip)
file(REMOVE ${zip})
# cmake -E tar names each entry by the path it is given, relative here.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --mtime=${time}
    -- ${files}
  WORKING_DIRECTORY ${parent}
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip})
