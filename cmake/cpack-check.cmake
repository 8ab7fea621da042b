# Run by cpack once it has made a package: the package must hold exactly
# the files that were staged for it (cpack-staged.cmake). CPack's own
# generators find the staged files with a glob that takes the path of the
# build directory as a pattern, so in a build directory such as "out [1]"
# they find none and make an empty package without a word. Such a package
# is removed here, and cpack fails.

# The regular files of the package, by their paths in it.
set(packages ${CPACK_PACKAGE_FILES})
if(CPACK_GENERATOR STREQUAL "DEB")
  set(list dpkg-deb --contents)
  set(regularFile "^-[^ ]* +[^ ]+ +[0-9]+ [0-9-]+ [0-9:]+ \\./(.+)$")
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(list rpm -qp --queryformat "[%{FILEMODES:perms} %{FILENAMES}\\n]")
  set(regularFile "^-[^ ]* /(.+)$")
else()
  # The zip, whose entries stand in a folder named as the package, beside
  # the External generator's description of it.
  list(FILTER packages INCLUDE REGEX "\\.zip$")
  get_filename_component(folder ${CPACK_TEMPORARY_DIRECTORY} NAME)
  list(TRANSFORM dealer_staged_files PREPEND ${folder}/)
  set(list ${CMAKE_COMMAND} -E tar tf)
  set(regularFile "^(.*[^/])$")
endif()

foreach(package IN LISTS packages)
  execute_process(COMMAND ${list} ${package} OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(packaged "")
  foreach(line IN LISTS listing)
    if(line MATCHES "${regularFile}")
      list(APPEND packaged "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(SORT packaged)
  if(NOT status STREQUAL "0" OR NOT packaged STREQUAL dealer_staged_files)
    file(REMOVE ${package})
    string(REPLACE ";" "\n  " staged "${dealer_staged_files}")
    string(REPLACE ";" "\n  " packaged "${packaged}")
    message(FATAL_ERROR "${package} does not hold the files staged for it, "
      "and is removed. Staged:\n  ${staged}\nIn the package:\n  ${packaged}")
  endif()
endforeach()
