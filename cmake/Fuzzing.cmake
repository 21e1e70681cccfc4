# libFuzzer targets, one executable for each fuzz/<name>_fuzzer.cc, each run as
# a test (cmake/RunFuzzer.cmake) on a fresh copy of its seed corpus in
# fuzz/corpus/<name>_fuzzer/, for FUZZ_SECONDS (default 30) seconds.
#
# The fuzzers are linked with -fsanitize=fuzzer, which brings libFuzzer and its
# main. The libraries they call get the coverage instrumentation without
# libFuzzer (fuzzer-no-link), so that the branches inside the platform layer
# guide the fuzzing too. The sanitizers come from the fuzz preset, which builds
# everything under them.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SORTDEMO_FUZZ needs clang for libFuzzer; configure with --preset fuzz")
endif()
# sortdemo links the instrumented libraries, and so the sanitizer run-times,
# which cannot be linked statically.
if(SORTDEMO_STATIC)
  message(FATAL_ERROR "SORTDEMO_FUZZ needs -DSORTDEMO_STATIC=OFF; configure with --preset fuzz")
endif()

enable_testing()

foreach(library platform sortdemo_core)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()

foreach(name quote less sort)
  set(target ${name}_fuzzer)
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${target})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "${target} has no seed corpus in fuzz/corpus/${target}")
  endif()
  add_executable(${target} fuzz/${target}.cc)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE sortdemo_core platform sortdemo_test_support
                        sortdemo_warnings)
  add_test(NAME ${target}
    COMMAND ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${target}> -DCORPUS=${corpus}
            -DWORK=${CMAKE_BINARY_DIR}/fuzz-runs/${target} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/RunFuzzer.cmake)
  # The run bounds its own time, which FUZZ_SECONDS sets when it starts.
  set_tests_properties(${target} PROPERTIES TIMEOUT 0)
endforeach()
