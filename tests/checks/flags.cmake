# Catches a build whose flags are not what it promises: a packager's
# fortification is what every compile gets; DECKDEALER_HARDENING=OFF adds
# none of the project's hardening, and the default build's program is
# hardened; DECKDEALER_MAP_BUILD_PATHS=OFF leaves the real build directory
# to the debugger, and the default leaves no path of the machine in the
# program.
#
#   cmake -DSOURCE_DIR=<sources> -DSCRATCH=<dir> -P flags.cmake

# run(<command>...): the command, its output in `output`; where it fails,
# the check stops with the command and the end of its output.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0")
    string(LENGTH "${output}" length)
    if(length GREATER 2000)
      math(EXPR length "${length} - 2000")
      string(SUBSTRING "${output}" ${length} -1 output)
    endif()
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${status}): ${command}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# program_build(<name> <cmake argument>...): a build of the program alone in
# SCRATCH/<name>; sets `commands`, its compile commands, and `link`, its
# link command.
function(program_build name)
  file(REMOVE_RECURSE ${SCRATCH}/${name})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH}/${name} -DBUILD_TESTING=OFF
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${ARGN})
  run(${CMAKE_COMMAND} --build ${SCRATCH}/${name})
  file(STRINGS ${SCRATCH}/${name}/compile_commands.json commands
    REGEX "\"command\"")
  file(READ ${SCRATCH}/${name}/CMakeFiles/deckdealer.dir/link.txt link)
  set(commands "${commands}" PARENT_SCOPE)
  set(link "${link}" PARENT_SCOPE)
endfunction()

# each_command(<what> <regex> MATCHES|LACKS): every compile command matches
# the regular expression, or none does.
function(each_command what regex expectation)
  foreach(command IN LISTS commands)
    set(found FALSE)
    if(command MATCHES "${regex}")
      set(found TRUE)
    endif()
    if(expectation STREQUAL "MATCHES" AND NOT found
        OR expectation STREQUAL "LACKS" AND found)
      string(REGEX MATCH " -c ([^ \"]+)" source "${command}")
      message("${what}: the compile of ${CMAKE_MATCH_1} was expected to be "
        "one that ${expectation} ${regex}")
      message(FATAL_ERROR "a build's flags are not what it promises")
    endif()
  endforeach()
endfunction()

# A packager's level, or -U, is what every compile gets, and no other.
set(ENV{CXXFLAGS} -D_FORTIFY_SOURCE=3)
program_build(fortify3)
unset(ENV{CXXFLAGS})
each_command("CXXFLAGS=-D_FORTIFY_SOURCE=3" "-D_FORTIFY_SOURCE=3" MATCHES)
each_command("CXXFLAGS=-D_FORTIFY_SOURCE=3" "-U_FORTIFY|FORTIFY_SOURCE=2" LACKS)
set(ENV{CPPFLAGS} -U_FORTIFY_SOURCE)
program_build(unfortified)
unset(ENV{CPPFLAGS})
each_command("CPPFLAGS=-U_FORTIFY_SOURCE" "-U_FORTIFY_SOURCE" MATCHES)
each_command("CPPFLAGS=-U_FORTIFY_SOURCE" "-D_FORTIFY_SOURCE" LACKS)

# Hardening off: none of the project's flags, whole words of them (a
# -z,norelro is no -z,relro).
set(hardening "(^| )(-fstack-protector[^ ]*|-[DU]_FORTIFY_SOURCE[^ ]*|-fPIE|-pie|-Wl,-z,(relro|now))( |$)")
program_build(no-hardening -DDECKDEALER_HARDENING=OFF)
each_command("DECKDEALER_HARDENING=OFF" "${hardening}" LACKS)
if(link MATCHES "${hardening}")
  message(FATAL_ERROR "DECKDEALER_HARDENING=OFF still hardens the link: "
    "${CMAKE_MATCH_2} (${SCRATCH}/no-hardening/CMakeFiles/deckdealer.dir/link.txt)")
endif()

# The default build: fortified compiles, and a program with the stack
# protector, immediate binding, RELRO and PIE.
program_build(hardened)
each_command("the default build" "(^| )-D_FORTIFY_SOURCE=2( |$)" MATCHES)
each_command("the default build" "(^| )-fstack-protector-strong( |$)" MATCHES)
set(program ${SCRATCH}/hardened/deckdealer)
run(readelf -dlhW --dyn-syms ${program})
foreach(mark "immediate binding=Flags:[ A-Z_]*NOW" "RELRO=GNU_RELRO"
    "PIE=Type: +DYN" "the stack protector=__stack_chk_fail")
  string(REGEX REPLACE "=.*" "" what "${mark}")
  string(REGEX REPLACE "^[^=]*=" "" pattern "${mark}")
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "the default build's program has no ${what}: "
      "readelf -dlhW --dyn-syms ${program} shows no \"${pattern}\"")
  endif()
endforeach()

# Path mapping: off, the debugger's compilation directory is the build's;
# on, no directory of this machine is named.
foreach(mapping OFF ON)
  program_build(mapping-${mapping} -DDECKDEALER_MAP_BUILD_PATHS=${mapping})
  run(readelf --debug-dump=info
    ${SCRATCH}/mapping-${mapping}/deckdealer)
  string(REGEX MATCHALL "DW_AT_comp_dir[^\n]*" directories "${output}")
  string(FIND "${directories}" "${SCRATCH}" at)
  if(mapping STREQUAL "OFF" AND at EQUAL -1
      OR mapping STREQUAL "ON" AND at GREATER -1)
    set(verdict "no compilation directory of the program names")
    if(mapping STREQUAL "ON")
      set(verdict "a compilation directory of the program names")
    endif()
    message(FATAL_ERROR "DECKDEALER_MAP_BUILD_PATHS=${mapping}: ${verdict} "
      "the build's own, ${SCRATCH}/mapping-${mapping} (readelf --debug-dump=info)")
  endif()
endforeach()
