# dealer_files_under(<directory> <result> [WITH_DIRECTORIES])
#
# Every file under <directory>, and with WITH_DIRECTORIES every directory
# too, as paths relative to it, in sorted order. The directory's path is
# escaped for the glob, so that a "[", "]", "*" or "?" in it stands for
# itself: unescaped, "out [1]" would be read as "out " and one of the
# characters "1", match nothing, and give no files at all.
function(dealer_files_under directory result)
  set(directories false)
  if(ARGN STREQUAL "WITH_DIRECTORIES")
    set(directories true)
  endif()
  string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${directory}")
  file(GLOB_RECURSE files LIST_DIRECTORIES ${directories}
    RELATIVE "${directory}" "${pattern}/*")
  list(SORT files)
  set(${result} "${files}" PARENT_SCOPE)
endfunction()
