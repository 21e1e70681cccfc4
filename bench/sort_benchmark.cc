// File: bench/sort_benchmark.cc
//
// platform::Sort against std::sort: the same comparison on the same data, for
// names shaped like file names in several orders and sizes, each measured both
// with a cheap comparison (byte-wise, as SortStrings orders) and with the one
// the program uses for its third line (FoldedStrings::Less). Every case
// reports the time of one sort and the number of comparisons it made; a
// summary of the ratios and how they stand against the goals follows the
// usual benchmark table.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "main.h"
#include "platform/slice.h"
#include "platform/sort.h"

namespace {

using platform::Int;
using platform::String;

constexpr Int kSizes[] = {1'000, 10'000, 100'000, 1'000'000};

// Few distinct: this many different names, repeated in random order.
constexpr Int kFewDistinct = 10;

// The goals the figures are judged against.
constexpr double kRandomLessRatioGoal = 1.10;
constexpr double kPresortedLessPerNGoal = 3.0;
constexpr double kTimeRatioGoal = 1.30;
// O(n log n) on the adversarial inputs: comparisons / (n log2 n) at the largest
// size at most this many times their value at the smallest. A quadratic sort
// would grow by a factor of several hundred here.
constexpr double kAdversarialGrowthGoal = 2.0;

// ---------------------------------------------------------------------------
// The two comparisons, as value comparators that std::sort and the adapter
// below share.

// Byte-wise, exactly as SortStrings compares.
struct BytesLess {
  static constexpr const char* kName = "bytes";
  static constexpr int kIterationsAtAMillion = 3;
  static constexpr bool kCountWhileTiming = false;
  bool operator()(String a, String b) const { return a < b; }
};

// FoldedStrings::Less itself, over a two-element view of the pair, so that
// both sorts pay for the same lower-casing on every call.
struct FoldedLess {
  static constexpr const char* kName = "folded";
  // A sort of a million names lower-cases on every comparison and takes
  // seconds; one is measure enough.
  static constexpr int kIterationsAtAMillion = 1;
  static constexpr bool kCountWhileTiming = true;
  bool operator()(String a, String b) const {
    String pair[] = {a, b};
    return FoldedStrings{{pair, 2, 2}}.Less(0, 1);
  }
};

template <typename Compare>
struct CountedLess {
  Compare less;
  std::int64_t* calls;
  bool operator()(String a, String b) const {
    ++*calls;
    return less(a, b);
  }
};

// platform::Sort's three operations over a plain array: the adapter a caller
// holding values writes, with no checks that std::sort would not make either.
template <typename Compare>
class SortAdapter {
 public:
  SortAdapter(std::vector<String>& values, Compare less)
      : data_(values.data()), length_(static_cast<Int>(values.size())), less_(less) {}

  Int Len() const { return length_; }
  bool Less(Int i, Int j) const { return less_(data_[i], data_[j]); }
  void Swap(Int i, Int j) const { std::swap(data_[i], data_[j]); }

 private:
  String* data_;
  Int length_;
  Compare less_;
};

enum class Algorithm { kStd, kPlatform };

template <typename Compare>
void SortWith(Algorithm algorithm, std::vector<String>& values, Compare less) {
  if (algorithm == Algorithm::kStd) {
    std::sort(values.begin(), values.end(), less);
  } else {
    SortAdapter<Compare> adapter(values, less);
    platform::Sort(adapter);
  }
}

// ---------------------------------------------------------------------------
// Inputs. The ordered ones (sorted, reversed and the two adversarial ones) are
// sequences of ranks 0 to n - 1 turned into names through the names sorted by
// the comparison in use, so that "sorted" means sorted under that very
// comparison and both comparisons see the same sequence of outcomes.

enum class Pattern {
  kRandom,
  kSorted,
  kReversed,
  kEqual,
  kFewDistinct,
  kMedianOf3Killer,
  kAdversary
};

constexpr Pattern kPatterns[] = {
    Pattern::kRandom,      Pattern::kSorted,          Pattern::kReversed,  Pattern::kEqual,
    Pattern::kFewDistinct, Pattern::kMedianOf3Killer, Pattern::kAdversary,
};

const char* PatternName(Pattern pattern) {
  switch (pattern) {
    case Pattern::kRandom:
      return "random";
    case Pattern::kSorted:
      return "sorted";
    case Pattern::kReversed:
      return "reversed";
    case Pattern::kEqual:
      return "equal";
    case Pattern::kFewDistinct:
      return "few_distinct";
    case Pattern::kMedianOf3Killer:
      return "m3_killer";
    case Pattern::kAdversary:
      return "adversary";
  }
  return "?";
}

bool IsAdversarial(Pattern pattern) {
  return pattern == Pattern::kMedianOf3Killer || pattern == Pattern::kAdversary;
}

std::size_t ToSize(Int i) { return static_cast<std::size_t>(i); }

// n distinct names such as "report_17.txt", "Makefile" or "Отчёт.md", in
// random order and mixed letter case. Their lower-case forms differ too, so
// they are distinct under both comparisons.
std::vector<std::string> MakeNames(Int n) {
  struct Letter {
    const char* lower;
    const char* upper;
  };
  static constexpr Letter kLatin[] = {
      {"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}, {"f", "F"}, {"g", "G"},
      {"h", "H"}, {"i", "I"}, {"j", "J"}, {"k", "K"}, {"l", "L"}, {"m", "M"}, {"n", "N"},
      {"o", "O"}, {"p", "P"}, {"q", "Q"}, {"r", "R"}, {"s", "S"}, {"t", "T"}, {"u", "U"},
      {"v", "V"}, {"w", "W"}, {"x", "X"}, {"y", "Y"}, {"z", "Z"},
  };
  static constexpr Letter kCyrillic[] = {
      {"а", "А"}, {"б", "Б"}, {"в", "В"}, {"ё", "Ё"}, {"ж", "Ж"}, {"о", "О"},
      {"р", "Р"}, {"с", "С"}, {"т", "Т"}, {"ч", "Ч"}, {"я", "Я"},
  };
  static constexpr const char* kExtensions[] = {".go", ".conf", ".txt", ".cc", ".h", ".md", ""};

  std::mt19937_64 random(20240601);
  const auto below = [&](std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  std::unordered_set<std::string> folded_forms;
  folded_forms.reserve(ToSize(n));
  std::vector<std::string> names;
  names.reserve(ToSize(n));
  while (static_cast<Int>(names.size()) < n) {
    const bool cyrillic = below(8) == 0;
    const std::size_t style = below(8);  // 0-3 lower, 4-5 capitalised, 6 upper, 7 mixed
    const std::size_t length = 3 + below(8);
    std::string name;
    std::string folded;
    for (std::size_t i = 0; i < length; ++i) {
      const Letter& letter =
          cyrillic ? kCyrillic[below(std::size(kCyrillic))] : kLatin[below(std::size(kLatin))];
      const bool upper =
          style == 6 || (style >= 4 && style <= 5 && i == 0) || (style == 7 && below(2) == 0);
      name += upper ? letter.upper : letter.lower;
      folded += letter.lower;
    }
    std::string tail;
    if (below(2) == 0) {
      tail = '_';
      tail += std::to_string(below(10'000));
    }
    tail += kExtensions[below(std::size(kExtensions))];
    name += tail;
    folded += tail;
    if (folded_forms.insert(std::move(folded)).second) names.push_back(std::move(name));
  }
  return names;
}

// Musser's sequence against a median of the first, middle and last elements:
// for n = 2k, 1 k+1 3 k+3 5 ... 2k-3 k-1 2k-1 2 4 6 ... 2k (here from 0). It is
// a permutation when k is even.
std::vector<Int> MedianOf3KillerRanks(Int n) {
  const Int k = n / 2;
  std::vector<Int> ranks(ToSize(n));
  for (Int i = 1; i <= k; ++i) {
    ranks[ToSize(i - 1)] = (i % 2 == 1 ? i : k + i - 1) - 1;
    ranks[ToSize(k + i - 1)] = 2 * i - 1;
  }
  return ranks;
}

// McIlroy's adversary ("A Killer Adversary for Quicksort"): values are fixed
// only as platform::Sort's comparisons force them, always so as to make the
// pivot it is choosing a bad one. Sorting through it once yields an input that
// drives this very algorithm into its worst partitions.
class Adversary {
 public:
  explicit Adversary(Int n) : items_(ToSize(n)), values_(ToSize(n), n), gas_(n) {
    std::iota(items_.begin(), items_.end(), Int{0});
  }

  Int Len() const { return static_cast<Int>(items_.size()); }
  bool Less(Int i, Int j) {
    const Int x = items_[ToSize(i)];
    const Int y = items_[ToSize(j)];
    if (IsGas(x) && IsGas(y)) Freeze(x == candidate_ ? x : y);
    if (IsGas(x)) {
      candidate_ = x;
    } else if (IsGas(y)) {
      candidate_ = y;
    }
    return values_[ToSize(x)] < values_[ToSize(y)];
  }
  void Swap(Int i, Int j) { std::swap(items_[ToSize(i)], items_[ToSize(j)]); }

  // The rank of each original position, once the sort is done.
  std::vector<Int> Ranks() {
    for (Int x = 0; x < gas_; ++x) {
      if (IsGas(x)) Freeze(x);
    }
    return values_;
  }

 private:
  bool IsGas(Int x) const { return values_[ToSize(x)] == gas_; }
  void Freeze(Int x) { values_[ToSize(x)] = solid_++; }

  std::vector<Int> items_;
  std::vector<Int> values_;
  Int gas_;
  Int solid_ = 0;
  Int candidate_ = 0;
};

std::vector<Int> AdversaryRanks(Int n) {
  Adversary adversary(n);
  platform::Sort(adversary);
  return adversary.Ranks();
}

const std::vector<std::string>& Names(Int n) {
  static std::map<Int, std::vector<std::string>> names;
  auto [at, added] = names.try_emplace(n);
  if (added) at->second = MakeNames(n);
  return at->second;
}

// The benchmarks run in the order they are registered, so one input is kept
// at a time, made when a case first asks for it.
template <typename Compare>
const std::vector<String>& Input(Pattern pattern, Int n) {
  static Int ranked_n = -1;
  static std::vector<String> ranked;
  if (ranked_n != n) {
    const std::vector<std::string>& names = Names(n);
    ranked.assign(names.begin(), names.end());
    std::sort(ranked.begin(), ranked.end(), Compare{});
    ranked_n = n;
  }

  static std::pair<Pattern, Int> made{Pattern::kRandom, -1};
  static std::vector<String> input;
  if (made == std::pair(pattern, n)) return input;
  made = {pattern, n};

  const auto from_ranks = [&](const std::vector<Int>& ranks) {
    input.clear();
    for (const Int rank : ranks) input.push_back(ranked[ToSize(rank)]);
  };
  const std::vector<std::string>& names = Names(n);
  std::mt19937_64 random(7);
  switch (pattern) {
    case Pattern::kRandom:
      input.assign(names.begin(), names.end());
      break;
    case Pattern::kSorted:
      input = ranked;
      break;
    case Pattern::kReversed:
      input.assign(ranked.rbegin(), ranked.rend());
      break;
    case Pattern::kEqual:
      input.assign(ToSize(n), names[0]);
      break;
    case Pattern::kFewDistinct: {
      std::uniform_int_distribution<std::size_t> pick(0, ToSize(kFewDistinct) - 1);
      input.clear();
      for (Int i = 0; i < n; ++i) input.push_back(names[pick(random)]);
      break;
    }
    case Pattern::kMedianOf3Killer:
      from_ranks(MedianOf3KillerRanks(n));
      break;
    case Pattern::kAdversary:
      from_ranks(AdversaryRanks(n));
      break;
  }
  return input;
}

// ---------------------------------------------------------------------------
// The benchmark and the summary.

struct Case {
  const char* comparison;
  Pattern pattern;
  Int n;
  Algorithm algorithm;
};

std::string CaseName(const char* comparison, Pattern pattern, Int n, Algorithm algorithm) {
  return std::string("Sort/") + comparison + "/" + PatternName(pattern) + "/" + std::to_string(n) +
         (algorithm == Algorithm::kStd ? "/std" : "/platform");
}

template <typename Compare>
void BenchmarkSort(benchmark::State& state, Case c) {
  const std::vector<String>& input = Input<Compare>(c.pattern, c.n);
  std::vector<String> work;
  std::int64_t calls = 0;
  const CountedLess<Compare> counted{Compare{}, &calls};

  // A cheap comparison is counted in a pass of its own, as counting would
  // show in its time; next to a dear one the count costs nothing, and the
  // pass would double the longest runs.
  if constexpr (!Compare::kCountWhileTiming) {
    work = input;
    SortWith(c.algorithm, work, counted);
  }
  for (auto _ : state) {
    state.PauseTiming();
    work = input;
    state.ResumeTiming();
    if constexpr (Compare::kCountWhileTiming) {
      SortWith(c.algorithm, work, counted);
    } else {
      SortWith(c.algorithm, work, Compare{});
    }
    benchmark::ClobberMemory();
  }
  if (!std::is_sorted(work.begin(), work.end(), Compare{})) {
    state.SkipWithError("the result is not sorted");
    return;
  }
  if constexpr (Compare::kCountWhileTiming) calls /= static_cast<std::int64_t>(state.iterations());
  state.counters["less_calls"] = static_cast<double>(calls);
  state.counters["less_calls_per_n"] = static_cast<double>(calls) / static_cast<double>(c.n);
}

template <typename Compare>
void RegisterCases() {
  for (const Int n : kSizes) {
    for (const Pattern pattern : kPatterns) {
      for (const Algorithm algorithm : {Algorithm::kStd, Algorithm::kPlatform}) {
        const Case c{Compare::kName, pattern, n, algorithm};
        const std::string name = CaseName(c.comparison, pattern, n, algorithm);
        benchmark::internal::Benchmark* b =
            benchmark::RegisterBenchmark(name.c_str(), BenchmarkSort<Compare>, c);
        if (n >= 100'000) {
          b->Unit(benchmark::kMillisecond);
        } else {
          b->Unit(benchmark::kMicrosecond);
        }
        if (n >= 1'000'000) {
          b->Iterations(Compare::kIterationsAtAMillion);
        } else {
          b->MinTime(0.2);
        }
      }
    }
  }
}

struct Result {
  double cpu_time = 0;  // per sort, in the case's unit
  double less_calls = 0;
};

// The console table as usual, and every run kept for the summary.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal: a reporter of one's own does not get the
  // library's own check.
  CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto calls = run.counters.find("less_calls");
      results_[run.run_name.function_name] = {
          run.GetAdjustedCPUTime(), calls == run.counters.end() ? 0 : calls->second.value};
    }
  }

  const Result* Find(const std::string& name) const {
    const auto at = results_.find(name);
    return at == results_.end() ? nullptr : &at->second;
  }

 private:
  std::map<std::string, Result> results_;
};

// The worst figure met so far against one goal, and where.
struct Worst {
  double value = 0;
  std::string where;
  bool seen = false;
  void Add(double v, std::string at) {
    if (seen && v <= value) return;
    value = v;
    where = std::move(at);
    seen = true;
  }
};

void PrintGoal(const char* goal, const Worst& worst, double limit, const char* unit) {
  if (!worst.seen) return;
  std::printf("  %-52s worst %.3f%s (%s): %s\n", goal, worst.value, unit, worst.where.c_str(),
              worst.value <= limit ? "met" : "MISSED");
}

void PrintSummary(const CollectingReporter& reporter) {
  std::printf(
      "\nplatform::Sort / std::sort, same comparison and data (time: CPU time per sort)\n"
      "%-7s %-13s %9s %7s %7s %13s %10s %14s\n",
      "compare", "input", "n", "time", "less", "less/n plat", "less/n std", "less/nlog2n plat");
  Worst random_less;
  Worst presorted_less;
  Worst time_ratio;
  std::map<std::string, std::pair<double, double>> adversarial;  // smallest n, largest n
  for (const char* comparison : {BytesLess::kName, FoldedLess::kName}) {
    for (const Pattern pattern : kPatterns) {
      for (const Int n : kSizes) {
        const Result* std_sort = reporter.Find(CaseName(comparison, pattern, n, Algorithm::kStd));
        const Result* ours = reporter.Find(CaseName(comparison, pattern, n, Algorithm::kPlatform));
        if (std_sort == nullptr || ours == nullptr) continue;
        const double dn = static_cast<double>(n);
        const double per_nlogn = ours->less_calls / (dn * std::log2(dn));
        const double t = ours->cpu_time / std_sort->cpu_time;
        const double less = ours->less_calls / std_sort->less_calls;
        std::printf("%-7s %-13s %9lld %7.3f %7.3f %13.2f %10.2f %14.3f\n", comparison,
                    PatternName(pattern), static_cast<long long>(n), t, less, ours->less_calls / dn,
                    std_sort->less_calls / dn, per_nlogn);
        const std::string where =
            std::string(comparison) + " " + PatternName(pattern) + " n=" + std::to_string(n);
        // The adversary's input is made against platform::Sort alone, so
        // std::sort meets an easier one there and the times do not compare.
        if (pattern != Pattern::kAdversary) time_ratio.Add(t, where);
        if (pattern == Pattern::kRandom) random_less.Add(less, where);
        if (pattern == Pattern::kSorted || pattern == Pattern::kReversed ||
            pattern == Pattern::kEqual) {
          presorted_less.Add(ours->less_calls / dn, where);
        }
        if (IsAdversarial(pattern)) {
          auto& [first, last] = adversarial[std::string(comparison) + " " + PatternName(pattern)];
          if (first == 0) first = per_nlogn;
          last = per_nlogn;
        }
      }
    }
  }
  Worst growth;
  for (const auto& [where, range] : adversarial) growth.Add(range.second / range.first, where);

  std::printf("\nGoals:\n");
  PrintGoal("random input: comparisons <= 1.10 x std::sort", random_less, kRandomLessRatioGoal,
            "x");
  PrintGoal("sorted, reversed, equal: comparisons <= 3n", presorted_less, kPresortedLessPerNGoal,
            "n");
  PrintGoal("time <= 1.30 x std::sort (all but the adversary)", time_ratio, kTimeRatioGoal, "x");
  PrintGoal("adversarial: less/(n log2 n) grows <= 2x, 1k to 1M", growth, kAdversarialGrowthGoal,
            "x");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterCases<BytesLess>();
  RegisterCases<FoldedLess>();
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
