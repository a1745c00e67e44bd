# Runs a GoogleTest program once under the emulator, its output (stdout and stderr) into LOG.
# Fails only when the run did not reach GoogleTest's closing summary (a crash, a hang ended by
# the time-out): the result of each test is reported by the test's own CTest test.
#   cmake -DEMULATOR=wine -DPROGRAM=x.exe -DLOG=x.log -P wine-run-tests.cmake
file(REMOVE ${LOG})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_color=no
                OUTPUT_FILE ${LOG} ERROR_FILE ${LOG} RESULT_VARIABLE status)
file(READ ${LOG} output)
string(REPLACE "\r" "" output "${output}")
string(REGEX MATCH "\n\\[==========\\] [0-9]+ tests? from [0-9]+ test suites? ran[^\n]*" ran
       "${output}")
string(REGEX MATCH "\n\\[  PASSED  \\][^\n]*" passed "${output}")
string(REGEX MATCH "\n\\[  SKIPPED \\] [0-9]+ tests?[^\n]*" skipped "${output}")
string(REGEX MATCH "\n\\[  FAILED  \\] [0-9]+ tests?, listed below[^\n]*" failed "${output}")
if(NOT ran)
  string(LENGTH "${output}" length)
  math(EXPR start "${length} - 4000")
  if(start LESS 0)
    set(start 0)
  endif()
  string(SUBSTRING "${output}" ${start} -1 tail)
  message(FATAL_ERROR "${PROGRAM} ended (${status}) before its tests had run:\n${tail}")
endif()
message("${ran}${passed}${skipped}${failed}")
