# Unit tests (GoogleTest, run through ctest) and the tests of the built
# program.

# Every test that runs a program under Wine shares one Wine server, started
# persistent and warmed up before the first of them and stopped after the last
# (tools/wine-server.sh).
set(sortdemo_emulated_test_properties)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME wine_server_start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/wine-server.sh start)
  add_test(NAME wine_server_stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/wine-server.sh stop)
  set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine)
  set(sortdemo_emulated_test_properties FIXTURES_REQUIRED wine)
endif()

if(CMAKE_CROSSCOMPILING)
  # Debian's GoogleTest libraries are built for this machine only; a cross build
  # compiles GoogleTest from the source that the same package installs.
  set(SORTDEMO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest source tree")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${SORTDEMO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(WIN32)
    # Found before GoogleTest's own, empty one: see the file.
    target_include_directories(gtest BEFORE PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/testing/googletest-win32)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

add_library(sortdemo_test_main STATIC testing/test_main.cc)
if(WIN32)
  target_sources(sortdemo_test_main PRIVATE testing/error_dialogs_win32.cc)
else()
  target_sources(sortdemo_test_main PRIVATE testing/error_dialogs_posix.cc)
endif()
target_include_directories(sortdemo_test_main PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(sortdemo_test_main PUBLIC GTest::gtest)

# sortdemo_add_gtest(<target> SOURCES <file>... [LIBRARIES <library>...])
function(sortdemo_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE sortdemo_test_main sortdemo_test_support ${arg_LIBRARIES}
                         sortdemo_warnings)
  set(properties)
  if(sortdemo_emulated_test_properties)
    set(properties PROPERTIES ${sortdemo_emulated_test_properties})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${properties})
endfunction()

sortdemo_add_gtest(unit_tests
  SOURCES
    main_test.cc
    platform/buffer_test.cc
    platform/compare_test.cc
    platform/format_test.cc
    platform/lower_test.cc
    platform/quote_test.cc
    platform/slice_test.cc
    platform/sort_test.cc
    platform/unicode_test.cc
    platform/utf16_test.cc
    platform/utf8_test.cc
    platform/internal/write_loop_test.cc
  LIBRARIES sortdemo_core platform
)
if(NOT WIN32)
  # Shares memory with forked death tests, which Windows has no form of.
  target_sources(unit_tests PRIVATE main_posix_test.cc)
endif()

# Every code point against ICU, a second source of the same Unicode data. ICU is
# used by this test alone; the program never links it.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(ICU REQUIRED COMPONENTS uc)
  sortdemo_add_gtest(unicode_icu_test
    SOURCES platform/unicode_icu_test.cc
    LIBRARIES platform ICU::uc
  )
endif()

# Heap allocations, counted by replacing the global operator new. The test
# runs main.cc's main as a function, RunSortdemoMain from sortdemo_core.
if(NOT CMAKE_CROSSCOMPILING)
  sortdemo_add_gtest(allocation_test
    SOURCES allocation_test.cc
    LIBRARIES sortdemo_core platform
  )
endif()

# The committed tables must be what the generator makes of the installed
# Unicode data; skipped where that data is not installed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SORTDEMO_UNICODE_DATA /usr/share/unicode CACHE PATH "Unicode Character Database directory")
add_test(NAME unicode_tables_up_to_date
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_unicode_tables.py
          --ucd ${SORTDEMO_UNICODE_DATA} --check ${CMAKE_CURRENT_SOURCE_DIR}/platform/unicode_tables.cc)
set_tests_properties(unicode_tables_up_to_date PROPERTIES SKIP_RETURN_CODE 77)

# The built program, end to end.
add_test(NAME end_to_end
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end_test.py
          ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:sortdemo>)
if(sortdemo_emulated_test_properties)
  set_tests_properties(end_to_end PROPERTIES ${sortdemo_emulated_test_properties})
endif()

# The Windows executable seen from outside, as it is shipped.
if(WIN32)
  foreach(check imports sections)
    add_test(NAME sortdemo_exe_${check}
      COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXECUTABLE=$<TARGET_FILE:sortdemo>
              -DCHECK=${check} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckWindowsExecutable.cmake)
  endforeach()

  # The start-up object leaves "*" unexpanded in a folder of files...
  add_executable(startup_win32_test platform/startup_win32_test.cc)
  target_link_libraries(startup_win32_test PRIVATE platform_startup sortdemo_warnings)
  add_test(NAME startup_leaves_wildcards COMMAND startup_win32_test "*"
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(startup_leaves_wildcards PROPERTIES ${sortdemo_emulated_test_properties})
  # ...which this run-time does by default too. What the object adds shows
  # with the run-time's switch to expand them, CRT_glob.o: linked beside it,
  # the link fails on two definitions of the switch rather than globbing.
  find_file(SORTDEMO_CRT_GLOB CRT_glob.o PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH
            REQUIRED)
  add_test(NAME startup_refuses_a_globbing_runtime
    COMMAND ${CMAKE_CXX_COMPILER} -static -o startup_globbing_test.exe
            ${CMAKE_CURRENT_SOURCE_DIR}/platform/startup_win32_test.cc
            $<TARGET_OBJECTS:platform_startup> ${SORTDEMO_CRT_GLOB})
  set_tests_properties(startup_refuses_a_globbing_runtime PROPERTIES
    PASS_REGULAR_EXPRESSION "multiple definition of `_?_dowildcard'")
endif()
