# Runs the fuzzer, and where it stops on a finding, leads its report with
# what it found, before libFuzzer's own report and stack trace: a rule that
# every run keeps and this input broke, or else a crash of the program.
#
#   cmake -DFUZZER=<fuzzer> -DARGS=<list> -P run_fuzzer.cmake

execute_process(COMMAND ${FUZZER} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(status STREQUAL "0")
  message("${log}")
  return()
endif()

string(REGEX MATCH "check failed: [^\n]*" rule "${log}")
string(REGEX MATCH "Test unit written to ([^\n]*)" written "${log}")
set(input "${CMAKE_MATCH_1}")
if(rule)
  string(REPLACE "check failed: " "" rule "${rule}")
  set(finding "an input breaks a rule of every run: ${rule}.\n\
The program did not crash: the fuzzer's check stopped it.")
else()
  set(finding "an input crashes the program, or makes it run too long.")
endif()
message("fuzz: ${finding}\n"
  "Replay it with: ${FUZZER} ${input}\n"
  "libFuzzer's report follows.\n\n${log}")
message(FATAL_ERROR "fuzz: a finding (above)")
