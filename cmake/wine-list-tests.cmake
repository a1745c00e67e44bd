# Included by CTest (TEST_INCLUDE_FILES) with emulator, program, target, log, list and
# result_script set: lists the program's tests under the emulator (again only when the program
# is newer than the kept list) and adds one CTest test per test, which reads its result from
# the log of the program's one run.
if(NOT EXISTS "${list}" OR "${program}" IS_NEWER_THAN "${list}")
  execute_process(COMMAND ${emulator} ${program} --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests under ${emulator} ended with ${status}")
  endif()
  string(REPLACE "\r" "" listing "${listing}")
  file(WRITE "${list}" "${listing}")
endif()
file(STRINGS "${list}" lines)
set(suite "")
foreach(line IN LISTS lines)
  # "Suite.", "Prefix/Suite.  # TypeParam = ..."; tests indented: "  Name  # GetParam() = ..."
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line MATCHES "^  ([^ ]+)$")
    set(name "${suite}${CMAKE_MATCH_1}")
    add_test("${name}" "${CMAKE_COMMAND}" "-DLOG=${log}" "-DTEST=${name}"
             "-DRUN=${target}" -P "${result_script}")
    set_tests_properties("${name}" PROPERTIES FIXTURES_REQUIRED ${target}_log
                         SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" LABELS ${target})
  elseif(line MATCHES "^([^ ]+\\.)$")
    set(suite "${CMAKE_MATCH_1}")
  endif()
endforeach()
