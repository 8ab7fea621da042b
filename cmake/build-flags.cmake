# The flags of every build of the project's programs, the release's among
# them: warnings, reproducible paths and, on Linux, the hardening that
# Debian's own packages carry (what dpkg-buildflags gives).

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
add_compile_options(
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>"
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=.>")

# A Windows program's header carries the time it was linked, unless the
# linker is told to leave it out.
if(MINGW)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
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

# A packager's level of fortification wins: one given in CXXFLAGS is kept
# as it stands, and one given in CPPFLAGS, which CMake does not pass to the
# compiler, is passed here. Only where none is given does the project pick
# level 2. The C library fortifies its calls only in optimized code and
# warns otherwise, so a Debug build goes without.
string(REGEX MATCH "-D_FORTIFY_SOURCE(=[0-9]+)?" fortify "$ENV{CPPFLAGS}")
if(NOT fortify)
  set(fortify -D_FORTIFY_SOURCE=2)
endif()
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;${fortify}>")
endif()
