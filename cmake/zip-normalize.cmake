# Run by cpack once it has made the Windows zip. CPack's archive records
# the user and group IDs of whoever staged the files, each entry's time as
# it found it, and the entries in the order that the file system lists
# them; strip-nondeterminism, Debian's tool for just this, sets the IDs to
# 0, every time to SOURCE_DATE_EPOCH (cpack-project-config.cmake) and the
# entries in sorted order.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(
    COMMAND ${DECKDEALER_STRIP_NONDETERMINISM} --type zip --timestamp
      $ENV{SOURCE_DATE_EPOCH} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
