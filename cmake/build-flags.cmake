# The flags of every build of the project's programs, the release's among
# them: warnings, reproducible paths and, on Linux, the hardening that
# Debian's own packages carry (what dpkg-buildflags gives). A packager
# whose own tools give the last two turns them off here.
option(DECKDEALER_HARDENING "Add the stack protector, _FORTIFY_SOURCE, RELRO, \
immediate binding and PIE on Linux" ON)
option(DECKDEALER_MAP_BUILD_PATHS "Write the source and build directories as . \
in the binaries outside Debug builds" ON)

if(MSVC)
  add_compile_options(/W4 /permissive-)
  # The C runtime's strerror and fopen are standard C; MSVC calls them
  # unsafe (C4996) and would have its own variants used in their place.
  add_compile_definitions(_CRT_SECURE_NO_WARNINGS)
  return()
endif()

add_compile_options(-Wall -Wextra -Wpedantic)

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

# No path of the machine that built it reaches a binary: the directories
# of the sources and of the build are written as ".", so that two builds
# of one commit in two places give the same bytes (and the same build ID).
# A Debug build keeps the real paths, for the debugger and the sanitizers'
# reports to find the sources.
# A packager whose tools find the sources by those paths (Fedora's
# debugedit, for its debug-source package) turns the mapping off.
if(DECKDEALER_MAP_BUILD_PATHS)
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>"
    "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=.>")
endif()

# A Windows program's header carries the time it was linked, unless the
# linker is told to leave it out.
if(MINGW)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

if(NOT DECKDEALER_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

# Position-independent executables, so that the program's own code is
# loaded at a random address.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

# Stack protector, fortified C library calls, and a relocation table that
# the loader resolves whole at start-up and then makes read-only.
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# A packager's fortification wins, a level or a -U_FORTIFY_SOURCE: one
# given in CXXFLAGS is kept as it stands, and one given in CPPFLAGS, which
# CMake does not pass to the compiler, is passed here. Only where none is
# given does the project pick level 2. The C library fortifies its calls
# only in optimized code and warns otherwise, so neither a Debug build nor
# flags with -O0 get it.
string(REGEX MATCHALL "-[DU]_FORTIFY_SOURCE(=[0-9]+)?" fortify
  "$ENV{CPPFLAGS}")
if(NOT fortify AND NOT CMAKE_CXX_FLAGS MATCHES "-O0( |$)")
  set(fortify -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
endif()
if(fortify AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${fortify}>")
endif()
