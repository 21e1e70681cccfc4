/*
 * Collects benchmark results while they run and afterwards turns them into ratios and a verdict on
 * each goal. ReportRuns files each usable run under its name, and PrintSummary rebuilds the same
 * names with CaseName to look the runs up, so registration and summary must both go through that
 * function. PrintSummary therefore has to come after the benchmarks have run. Along the way it
 * feeds one Worst per goal, which PrintGoal compares with its limit.
 */
#include "bench/benchmark_summary.h"

#include <unistd.h>  // isatty

#include <cmath>
#include <cstdio>
#include <utility>

namespace sort_bench {
namespace {

// The goals the figures are judged against.
constexpr double kRandomLessRatioGoal = 1.10;
constexpr double kPresortedLessPerNGoal = 3.0;
constexpr double kTimeRatioGoal = 1.30;
// O(n log n) on the adversarial inputs: comparisons / (n log2 n) at the largest
// size at most this many times their value at the smallest. A quadratic sort
// would grow by a factor of several hundred here.
constexpr double kAdversarialGrowthGoal = 2.0;

// The worst figure met so far against one goal, and where.
struct Worst {
  double value = 0;
  std::string where;
  bool seen = false;
  // Larger is worse for every goal. The first figure is taken whatever its value, and a tie keeps
  // the earlier place.
  void Add(double v, std::string at) {
    if (seen && v <= value) return;
    value = v;
    where = std::move(at);
    seen = true;
  }
};

void PrintGoal(const char* goal, const Worst& worst, double limit, const char* unit) {
  // A goal that no case contributed to, as when a filter left its inputs out, gets no line rather
  // than a false "met".
  if (!worst.seen) return;
  std::printf("  %-52s worst %.3f%s (%s): %s\n", goal, worst.value, unit, worst.where.c_str(),
              worst.value <= limit ? "met" : "MISSED");
}

}  // namespace

std::string CaseName(const char* comparison, const char* input, platform::Int n,
                     Algorithm algorithm) {
  return std::string("Sort/") + comparison + "/" + input + "/" + std::to_string(n) +
         (algorithm == Algorithm::kStd ? "/std" : "/platform");
}

// Colour only on a terminal: a reporter of one's own does not get the
// library's own check.
CollectingReporter::CollectingReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates such as means and failed runs are left out, so a case whose sort failed has no
    // result and drops out of the summary.
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const auto calls = run.counters.find("less_calls");
    // function_name is the name as registered, without suffixes such as "/iterations:3" that the
    // full run name carries; with them Find would miss. A later run of the same name replaces the
    // earlier one.
    results_[run.run_name.function_name] = {run.GetAdjustedCPUTime(),
                                            calls == run.counters.end() ? 0 : calls->second.value};
  }
}

const CollectingReporter::Result* CollectingReporter::Find(const std::string& name) const {
  const auto at = results_.find(name);
  return at == results_.end() ? nullptr : &at->second;
}

void PrintSummary(const CollectingReporter& reporter, std::span<const char* const> comparisons,
                  std::span<const GradedInput> inputs, std::span<const platform::Int> sizes) {
  std::printf(
      "\nplatform::Sort / std::sort, same comparison and data (time: CPU time per sort)\n"
      "%-7s %-13s %9s %7s %7s %13s %10s %14s\n",
      "compare", "input", "n", "time", "less", "less/n plat", "less/n std", "less/nlog2n plat");
  Worst random_less;
  Worst presorted_less;
  Worst time_ratio;
  std::map<std::string, std::pair<double, double>> adversarial;  // smallest n, largest n
  for (const char* comparison : comparisons) {
    for (const GradedInput& input : inputs) {
      for (const platform::Int n : sizes) {
        const auto* std_sort = reporter.Find(CaseName(comparison, input.name, n, Algorithm::kStd));
        const auto* ours = reporter.Find(CaseName(comparison, input.name, n, Algorithm::kPlatform));
        // A ratio needs both algorithms, so a case with only one of them run gives no row and
        // counts towards no goal.
        if (std_sort == nullptr || ours == nullptr) continue;
        const double dn = static_cast<double>(n);
        // For example, 12,000 comparisons at n = 1,000 give 12,000 / (1,000 x 9.966), about 1.204.
        const double per_nlogn = ours->less_calls / (dn * std::log2(dn));
        const double t = ours->cpu_time / std_sort->cpu_time;
        const double less = ours->less_calls / std_sort->less_calls;
        std::printf("%-7s %-13s %9lld %7.3f %7.3f %13.2f %10.2f %14.3f\n", comparison, input.name,
                    static_cast<long long>(n), t, less, ours->less_calls / dn,
                    std_sort->less_calls / dn, per_nlogn);
        const std::string where =
            std::string(comparison) + " " + input.name + " n=" + std::to_string(n);
        if (!input.made_against_platform) time_ratio.Add(t, where);
        if (input.random) random_less.Add(less, where);
        if (input.presorted) presorted_less.Add(ours->less_calls / dn, where);
        if (input.adversarial) {
          auto& [first, last] = adversarial[std::string(comparison) + " " + input.name];
          // A new map entry starts as two zeros, so 0 means no size seen yet. This relies on sizes
          // being in ascending order: first keeps the smallest size that ran, last ends at the
          // largest. With 1.2 and then 1.5, the growth below is 1.25.
          if (first == 0) first = per_nlogn;
          last = per_nlogn;
        }
      }
    }
  }
  Worst growth;
  for (const auto& [where, range] : adversarial) growth.Add(range.second / range.first, where);

  // The limits are written out in these texts as well as in the constants, so the two must change
  // together.
  std::printf("\nGoals:\n");
  PrintGoal("random input: comparisons <= 1.10 x std::sort", random_less, kRandomLessRatioGoal,
            "x");
  PrintGoal("sorted, reversed, equal: comparisons <= 3n", presorted_less, kPresortedLessPerNGoal,
            "n");
  PrintGoal("time <= 1.30 x std::sort (all but the adversary)", time_ratio, kTimeRatioGoal, "x");
  PrintGoal("adversarial: less/(n log2 n) grows <= 2x, 1k to 1M", growth, kAdversarialGrowthGoal,
            "x");
}

}  // namespace sort_bench
