# first_difference(<expected> <actual> <result>): where two texts part, for
# a failure's message: "at line <n>, from byte <offset>:", then the line as
# each text has it, as it stands, each on a line of its own.
function(first_difference expected actual result)
  set(lineNumber 1)
  set(offset 0)
  while(TRUE)
    string(FIND "${expected}" "\n" expectedEnd)
    string(FIND "${actual}" "\n" actualEnd)
    string(SUBSTRING "${expected}" 0 ${expectedEnd} expectedLine)
    string(SUBSTRING "${actual}" 0 ${actualEnd} actualLine)
    if(NOT expectedLine STREQUAL actualLine OR expectedEnd EQUAL -1 OR
        actualEnd EQUAL -1)
      break()
    endif()
    math(EXPR next "${expectedEnd} + 1")
    string(SUBSTRING "${expected}" ${next} -1 expected)
    string(SUBSTRING "${actual}" ${next} -1 actual)
    math(EXPR offset "${offset} + ${next}")
    math(EXPR lineNumber "${lineNumber} + 1")
  endwhile()
  if(expectedLine STREQUAL actualLine)
    set(actualLine "${actualLine}    (the same text; one of the two ends here)")
  endif()
  set(${result} "at line ${lineNumber}, from byte ${offset}:
  expected: ${expectedLine}
  actual:   ${actualLine}
" PARENT_SCOPE)
endfunction()
