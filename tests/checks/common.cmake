# What the developer checks share. Each check is a script that ctest runs
# with -DSOURCE_DIR=<the sources> and -DSCRATCH=<a folder of its own>, and
# that stops at the first fact that does not hold, naming it.

# check_run(<what> <command>...): runs the command, with its output in
# `output`; where it fails, stops with what it was for, the command and
# its output.
function(check_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0")
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${what}: failed (${status}): ${command}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# check_fails(<what> <command>...): the command must fail; its output is
# left in `output`.
function(check_fails what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status STREQUAL "0")
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${what}: expected to fail, and it passed: "
      "${command}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# check_says(<what> <output> <text>): the output holds the text, with the
# lines that CMake wraps joined again.
function(check_says what output text)
  string(REGEX REPLACE "[ \n]+" " " joined "${output}")
  string(FIND "${joined}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected the output to say \"${text}\":\n"
      "${output}")
  endif()
endfunction()

# check_configure(<directory> <cmake argument>...): a new build of the
# sources in <directory>.
function(check_configure directory)
  file(REMOVE_RECURSE ${directory})
  check_run("configure ${directory}" ${CMAKE_COMMAND} -S ${SOURCE_DIR}
    -B ${directory} ${ARGN})
  set(output "${output}" PARENT_SCOPE)
endfunction()
