# Read by cpack for each package it makes. A Debian package's Depends come
# from dpkg-shlibdeps, which needs file to tell the binaries; without either,
# cpack would quietly make a package that lists no dependencies at all.
cmake_policy(SET CMP0109 NEW)  # a tool must be executable to count

# Stops cpack unless <tool>, from the Debian package <package>, is found.
function(dealer_require_tool tool package)
  find_program(dealer_${tool} ${tool})
  if(NOT dealer_${tool})
    message(FATAL_ERROR "${tool} was not found, and without it the Debian "
      "package cannot list its dependencies. Install it (sudo apt-get "
      "install ${package}) and run cpack again.")
  endif()
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  dealer_require_tool(dpkg-shlibdeps dpkg-dev)
  dealer_require_tool(file file)
endif()
