# Benchmarks (Google Benchmark) and the whole-process instruction count; the
# target `bench` builds and runs them all. Meant for a Release build: the
# `bench` preset.

find_package(benchmark REQUIRED)
enable_language(C)

add_executable(sort_benchmark bench/sort_benchmark.cc bench/benchmark_summary.cc)
target_link_libraries(sort_benchmark PRIVATE sortdemo_core sortdemo_test_support benchmark::benchmark sortdemo_warnings)

# The floor that sortdemo's instruction count is measured against, built the
# way a small C program is usually built.
add_executable(baseline_write bench/baseline_write.c)
target_compile_options(baseline_write PRIVATE -O2)
target_link_options(baseline_write PRIVATE -static)
target_link_libraries(baseline_write PRIVATE sortdemo_expected_output sortdemo_warnings)

add_custom_target(bench
  COMMAND sort_benchmark
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/bench/count-instructions.sh
          $<TARGET_FILE:baseline_write> $<TARGET_FILE:sortdemo>
  DEPENDS sort_benchmark baseline_write sortdemo
  USES_TERMINAL
  VERBATIM
)
