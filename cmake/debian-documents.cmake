# The documents that a Debian package of its own (a native one) carries in
# /usr/share/doc/dealer, where Debian's own tools would otherwise make them:
# changelog.gz, CHANGELOG.md in Debian's changelog format (changelog.cmake),
# and copyright, LICENSE in Debian's machine-readable format. cpack makes
# them for the Debian package alone (cpack-project-config.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/gzip.cmake)

# dealer_debian_copyright(<licence> <output>)
#
# Writes Debian's machine-readable copyright file from the MIT licence's
# text: its "Copyright (c) <years> <holder>" line (or "(C)") gives the
# Copyright field, and the permission text after it the licence's text.
# Stops, naming the file, at a licence of another shape.
function(dealer_debian_copyright licence output)
  file(READ ${licence} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  if(NOT text MATCHES
      "^MIT License\n\nCopyright \\([cC]\\) ([^\n]+)\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "${licence}: expected the MIT licence: a line "
      "\"MIT License\", an empty line, a line \"Copyright (c) <year> "
      "<holder>\", an empty line and the permission text.")
  endif()
  set(holder "${CMAKE_MATCH_1}")
  set(permission "${CMAKE_MATCH_2}")
  # In the file's format an empty line of the text is written as ".".
  string(REPLACE "\n\n" "\n.\n" permission "${permission}")
  string(REPLACE "\n" "\n " permission "${permission}")
  file(WRITE ${output}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: dealer

Files: *
Copyright: ${holder}
License: Expat

License: Expat
 ${permission}
")
endfunction()

# dealer_debian_documents(<changelog> <licence> <directory>)
#
# Writes <directory>/changelog.gz, from the text of the Debian changelog
# <changelog>, and <directory>/copyright, from <licence>.
function(dealer_debian_documents changelog licence directory)
  file(REMOVE_RECURSE ${directory})
  file(WRITE ${directory}/changelog "${changelog}")
  dealer_gzip(${directory}/changelog ${directory}/changelog.gz)
  dealer_debian_copyright(${licence} ${directory}/copyright)
endfunction()
