# launchers_add_tests(<target> LOCK <name>): gives every test of a GoogleTest program a CTest
# test of its own: found by running the program (gtest_discover_tests), or in the Windows build
# from one run of the program under Wine (launchers_wine_tests in windows-tests.cmake), where
# programs of the same LOCK, which share the registry and drive C:, never run at the same time.
function(launchers_add_tests target)
  cmake_parse_arguments(arg "" "LOCK" "" ${ARGN})
  if(WIN32)
    launchers_wine_tests(${target} LOCK ${arg_LOCK})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
