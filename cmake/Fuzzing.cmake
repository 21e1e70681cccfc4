# libFuzzer targets: one executable for each fuzz/<name>_fuzzer.cc, run by
# tools/run-fuzzers.sh on a copy of its seed corpus in fuzz/corpus/<name>/.
#
# The fuzzers are linked with -fsanitize=fuzzer, which brings libFuzzer and its
# main. The libraries they call get the coverage instrumentation without
# libFuzzer (fuzzer-no-link), so that the branches inside the platform layer
# guide the fuzzing too; everything runs under AddressSanitizer and
# UndefinedBehaviorSanitizer, and any report stops the fuzzer.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "SORTDEMO_FUZZ needs clang for libFuzzer; configure with --preset fuzz")
endif()
# sortdemo links the instrumented libraries, and so the sanitizer run-times,
# which cannot be linked statically.
if(SORTDEMO_STATIC)
  message(FATAL_ERROR "SORTDEMO_FUZZ needs -DSORTDEMO_STATIC=OFF; configure with --preset fuzz")
endif()

set(sortdemo_fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)

foreach(library platform sortdemo_core)
  target_compile_options(${library} PRIVATE ${sortdemo_fuzz_sanitizers} -fsanitize=fuzzer-no-link)
  # Whatever links the instrumented library needs the sanitizer runtimes.
  target_link_options(${library} INTERFACE -fsanitize=address,undefined)
endforeach()

add_custom_target(fuzzers)

foreach(name quote less sort)
  set(target ${name}_fuzzer)
  add_executable(${target} fuzz/${target}.cc)
  target_compile_options(${target} PRIVATE ${sortdemo_fuzz_sanitizers} -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE sortdemo_core platform sortdemo_test_support sortdemo_warnings)
  add_dependencies(fuzzers ${target})
endforeach()
