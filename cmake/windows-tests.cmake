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

# Under Wine the host's root is drive Z:. Host paths the build writes into test programs (the
# programs they start, their data) get that drive, so they name the same files whatever drive
# a test's current directory is on.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(LAUNCHERS_HOST_DRIVE "Z:")
endif()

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
set(cmake \"${CMAKE_COMMAND}\")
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

# Windows-only helpers of both test trees (testing/windows): start_recorder, a stand-in for the
# games the launchers start, and the header that gives the offscreen platform Windows' fonts.
add_executable(start_recorder WIN32 ${PROJECT_SOURCE_DIR}/testing/windows/startrecorder.cpp)
# Copied into game directories away from the DLLs of bin/: it carries MinGW's runtime itself.
target_link_options(start_recorder PRIVATE -static)
add_library(windows_test_support INTERFACE)
target_include_directories(windows_test_support INTERFACE ${PROJECT_SOURCE_DIR}/testing/windows)
