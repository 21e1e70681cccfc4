# Runs one fuzzer for a bounded time on a fresh copy of its seed corpus, and
# fails if it finds a fault; the fuzz build registers one such test a fuzzer.
#
#   cmake -DFUZZER=<executable> -DCORPUS=<seed folder> -DWORK=<folder> -P RunFuzzer.cmake
#
# FUZZ_SECONDS in the environment (default 30) is how long it runs. The seeds
# are only read: WORK is emptied, then holds corpus/ (the copy, with the inputs
# the run finds), log, and the input of any fault (crash-*, timeout-*, ...).
# Keep an input that shows a fault by adding it to the seed corpus by hand.

cmake_minimum_required(VERSION 3.25)

set(seconds 30)
if(DEFINED ENV{FUZZ_SECONDS})
  set(seconds $ENV{FUZZ_SECONDS})
endif()
if(NOT seconds MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "FUZZ_SECONDS must be a whole number of seconds, not '${seconds}'")
endif()
get_filename_component(name ${FUZZER} NAME)

# A second run of the same fuzzer waits rather than clear the first one's files.
file(LOCK ${WORK}.lock GUARD PROCESS)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus NO_SOURCE_PERMISSIONS)

# A single input that takes seconds is a fault as well: Sort must stay
# O(n log n) and end whatever Less answers. The process limit is a last resort
# for a fuzzer that does not stop by itself.
math(EXPR limit "${seconds} + 60")
execute_process(
  COMMAND ${FUZZER} -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus
  OUTPUT_FILE ${WORK}/log ERROR_FILE ${WORK}/log
  RESULT_VARIABLE result TIMEOUT ${limit})

# Read whole, never as a list: sanitizer reports hold brackets and semicolons.
file(READ ${WORK}/log log)
if(result EQUAL 0)
  string(REGEX MATCH "stat::number_of_executed_units: *([0-9]+)" runs "${log}")
  message(STATUS "${name}: passed, ${CMAKE_MATCH_1} inputs in ${seconds} s; log ${WORK}/log")
  return()
endif()

# What the fault was, then the last 40 lines: how the run ended.
string(REGEX MATCH "[^\n]*(fuzz check failed|ERROR:|runtime error:|run-time error:)[^\n]*" key "${log}")
string(STRIP "${log}" tail)
string(LENGTH "${tail}" start)
foreach(line RANGE 1 40)
  string(SUBSTRING "${tail}" 0 ${start} before)
  string(FIND "${before}" "\n" start REVERSE)
  if(start LESS 0)
    break()
  endif()
endforeach()
math(EXPR start "${start} + 1")
string(SUBSTRING "${tail}" ${start} -1 tail)
# NOTICE prints the lines as they are; an error message would reflow them.
message(NOTICE "${key}\n...\n${tail}")
message(FATAL_ERROR "${name} FAILED (${result}); log, inputs and the failing input in ${WORK}")
