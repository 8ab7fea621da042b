# Run by cpack once it has staged the files of a package, before it makes
# the package from them. The staging directories come from mkdir, whose
# mode the umask takes from; each is made rwxr-xr-x here, as a package's
# directories must be, so that every umask gives the same package. Files
# keep the modes that the install gave them, which no umask changes. The
# list of the staged files is kept for the check that follows
# (cpack-check.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/files-under.cmake)

dealer_files_under(${CPACK_TEMPORARY_DIRECTORY} entries WITH_DIRECTORIES)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY}/${entry})
    file(CHMOD ${CPACK_TEMPORARY_DIRECTORY}/${entry} PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
file(CHMOD ${CPACK_TEMPORARY_DIRECTORY} PERMISSIONS OWNER_READ OWNER_WRITE
  OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

dealer_files_under(${CPACK_TEMPORARY_DIRECTORY} dealer_staged_files)
