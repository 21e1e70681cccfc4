// File: bench/benchmark_summary.h
//
// The summary that follows the usual table of bench/sort_benchmark.cc: for
// each comparison, input and size, platform::Sort's time and comparison count
// as ratios to std::sort's, then the worst figures against the goals. The
// runs are found by the names that CaseName gives the benchmarks.

#ifndef BENCH_BENCHMARK_SUMMARY_H_
#define BENCH_BENCHMARK_SUMMARY_H_

#include <benchmark/benchmark.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace sort_bench {

enum class Algorithm { kStd, kPlatform };

// The name of one benchmark: "Sort/bytes/random/1000/std".
std::string CaseName(const char* comparison, const char* input, platform::Int n,
                     Algorithm algorithm);

// An input, by its name in CaseName, with the goals its figures are held to.
// Every input but the adversary's is held to the time goal.
struct GradedInput {
  const char* name;
  bool random = false;       // comparisons against std::sort's
  bool presorted = false;    // comparisons per n
  bool adversarial = false;  // growth of comparisons / (n log2 n) over the sizes
  // Made against platform::Sort alone, so std::sort meets an easier input and
  // the times do not compare.
  bool made_against_platform = false;
};

// The console table as usual, and every run kept for the summary.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  CollectingReporter();

  void ReportRuns(const std::vector<Run>& runs) override;

  struct Result {
    double cpu_time = 0;  // per sort, in the case's unit
    double less_calls = 0;
  };

  // The result of the benchmark of that name, or nullptr if it did not run.
  const Result* Find(const std::string& name) const;

 private:
  std::map<std::string, Result> results_;
};

// Prints the summary of every case that ran, each benchmark's comparison
// count read from its counter "less_calls".
void PrintSummary(const CollectingReporter& reporter, std::span<const char* const> comparisons,
                  std::span<const GradedInput> inputs, std::span<const platform::Int> sizes);

}  // namespace sort_bench

#endif  // BENCH_BENCHMARK_SUMMARY_H_
