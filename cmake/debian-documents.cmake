# The documents that a Debian package of its own (a native one) carries in
# /usr/share/doc/dealer, made from the project's CHANGELOG.md and LICENSE.
# Each stops configuring, naming the file, on a shape that it does not
# understand, rather than make a document that says something else.

include(${CMAKE_CURRENT_LIST_DIR}/release-date.cmake)

# dealer_debian_changelog(<markdown> <maintainer> <output>)
#
# Writes the changelog in Debian's format: one entry for each section headed
# "## <version> (<yyyy-mm-dd>)", each of its paragraphs and "- " items an
# item of the entry (their lines continued, indented or not), signed by
# <maintainer> on the section's date. Markdown's code quotes are dropped;
# every other character stays as it stands. Before the first section there
# may be any text: it is the file's own introduction.
function(dealer_debian_changelog markdown maintainer output)
  file(READ ${markdown} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "`" "" text "${text}")

  set(changelog "")
  set(signature "")
  set(itemOpen FALSE)
  set(lineNumber 0)
  # Line by line with string(FIND), not as a CMake list, which would split
  # at semicolons and join lines inside square brackets.
  while(NOT text STREQUAL "")
    math(EXPR lineNumber "${lineNumber} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()

    if(line MATCHES "${DEALER_RELEASE_HEADING}")
      string(APPEND changelog "${signature}")
      string(APPEND changelog
        "dealer (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
      dealer_debian_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
        date)
      set(signature "\n -- ${maintainer}  ${date}\n\n")
      set(itemOpen FALSE)
    elseif(signature STREQUAL "")
      # the introduction, before the first release
    elseif(line MATCHES "^ *$")
      set(itemOpen FALSE)  # between items
    elseif(line MATCHES "^ *(#|[*+] |[0-9]+[.)] |```|>)|^ +- |\t")
      message(FATAL_ERROR "${markdown}:${lineNumber}: expected a release "
        "heading \"## <version> (<yyyy-mm-dd>)\", a paragraph or a \"- \" "
        "item, continued on lines indented by two blanks; found:\n${line}")
    elseif(line MATCHES "^- " OR NOT itemOpen)
      string(REGEX REPLACE "^- " "" line "${line}")
      string(APPEND changelog "  * ${line}\n")
      set(itemOpen TRUE)
    else()
      string(STRIP "${line}" line)
      string(APPEND changelog "    ${line}\n")
    endif()
  endwhile()
  if(signature STREQUAL "")
    message(FATAL_ERROR "${markdown}: expected at least one release heading "
      "\"## <version> (<yyyy-mm-dd>)\"; found none.")
  endif()
  string(REGEX REPLACE "\n\n$" "\n" signature "${signature}")
  string(APPEND changelog "${signature}")
  file(WRITE ${output} "${changelog}")
endfunction()

# dealer_debian_copyright(<licence> <output>)
#
# Writes Debian's machine-readable copyright file from the MIT licence's
# text: its "Copyright (c) <years> <holder>" line (or "(C)") gives the
# Copyright field, and the permission text after it the licence's text.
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
