# Makes the source tarball from the git commit HEAD: every file of the
# commit under one folder, and nothing else, as git archive writes it:
# entries in git's sorted order, owned by 0:0 (root), with the modes that
# git records (0644, or 0755) and the commit's time, compressed by gzip -9n.
# So it is the same bytes from the same commit, whoever makes it, wherever.
# Its SHA-256 goes beside it, as sha256sum writes it.
#
#   cmake -DSOURCE_DIR=<checkout> -DFOLDER=<name> -DOUTPUT=<tarball>
#         -P dist.cmake
#
# It needs git and a git checkout; an unpacked tarball, having no history,
# cannot make another.

find_program(GIT_PROGRAM git)
find_program(GZIP_PROGRAM gzip)
if(NOT GIT_PROGRAM OR NOT GZIP_PROGRAM)
  message(FATAL_ERROR "The source tarball is made with git and gzip, and "
    "one of them was not found.")
endif()
execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} rev-parse --show-toplevel
  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status STREQUAL "0" OR NOT top STREQUAL SOURCE_DIR)
  message(FATAL_ERROR "The source tarball is made from a git checkout of "
    "the project, and ${SOURCE_DIR} is not one (an unpacked tarball is "
    "not): ${errors}")
endif()
execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} status --porcelain
  OUTPUT_VARIABLE changes)
if(NOT changes STREQUAL "")
  message(WARNING "The source tarball holds the commit HEAD; these changes "
    "are not in it:\n${changes}")
endif()

file(REMOVE ${OUTPUT} ${OUTPUT}.sha256)
execute_process(
  COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} -c tar.umask=022 archive
    --format=tar --prefix=${FOLDER}/ HEAD
  COMMAND ${GZIP_PROGRAM} -9n
  OUTPUT_FILE ${OUTPUT}.part
  RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "git archive or gzip failed: ${statuses}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
file(SHA256 ${OUTPUT} hash)
get_filename_component(name ${OUTPUT} NAME)
file(WRITE ${OUTPUT}.sha256 "${hash}  ${name}\n")
message(STATUS "${OUTPUT}\n   ${OUTPUT}.sha256")
