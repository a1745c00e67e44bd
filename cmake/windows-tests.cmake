# Test programs of the Windows build run under Wine (CMAKE_CROSSCOMPILING_EMULATOR), where every
# process start costs far more than on Linux. launchers_wine_tests(<target> LOCK <name>) therefore
# runs a GoogleTest program once, as the CTest test "<target>", which keeps the program's output
# in <target>.log and fails only when the run did not come to its end; every test of the
# program then gets a CTest test of its own, named as on Linux ("Suite.Test"), that reports the
# test's own result and output from that log (skipped tests as skipped, with their reason).
# The tests are listed with --gtest_list_tests under Wine when CTest starts. Test programs that
# share state outside their own process on Windows (the registry, files on C:\ or beside the
# programs) name the same LOCK, so CTest never runs them at the same time.
set(LAUNCHERS_WINE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

function(launchers_wine_tests target)
  cmake_parse_arguments(arg "" "LOCK" "" ${ARGN})
  set(log ${CMAKE_CURRENT_BINARY_DIR}/${target}.log)
  add_test(NAME ${target}
           COMMAND ${CMAKE_COMMAND} "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DPROGRAM=$<TARGET_FILE:${target}> -DLOG=${log}
                   -P ${LAUNCHERS_WINE_SCRIPTS}/wine-run-tests.cmake)
  set_tests_properties(${target} PROPERTIES FIXTURES_SETUP ${target}_log
                       RESOURCE_LOCK "${arg_LOCK}" TIMEOUT 1800 LABELS ${target}
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT "\
set(emulator \"${CMAKE_CROSSCOMPILING_EMULATOR}\")
set(program \"$<TARGET_FILE:${target}>\")
set(target ${target})
set(log \"${log}\")
set(list \"${CMAKE_CURRENT_BINARY_DIR}/${target}.list\")
set(result_script \"${LAUNCHERS_WINE_SCRIPTS}/wine-test-result.cmake\")
include(\"${LAUNCHERS_WINE_SCRIPTS}/wine-list-tests.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
