// File: bench/sort_benchmark.cc
//
// platform::Sort against std::sort: the same comparison on the same data, for
// names shaped like file names in several orders and sizes, each measured both
// with a cheap comparison (byte-wise, as SortStrings orders) and with the one
// the program uses for its third line (FoldedStrings::Less). Every case
// reports the time of one sort and the number of comparisons it made; the
// summary of bench/benchmark_summary.h, the ratios against the goals, follows
// the usual benchmark table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/benchmark_summary.h"
#include "main.h"
#include "platform/slice.h"
#include "platform/sort.h"
#include "testing/checked_sequence.h"
#include "testing/sort_shapes.h"

namespace {

using platform::Int;
using platform::String;
using sort_bench::Algorithm;

constexpr Int kSizes[] = {1'000, 10'000, 100'000, 1'000'000};

// Few distinct: this many different names, repeated in random order.
constexpr int kFewDistinct = 10;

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
// Inputs. Most are the shapes of testing/sort_shapes.h, sequences of ranks
// 0 to n - 1 turned into names through the names sorted by the comparison in
// use, so that "sorted" means sorted under that very comparison and both
// comparisons see the same sequence of outcomes.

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

// The input that McIlroy's adversary makes against platform::Sort, which is
// not the one it makes against std::sort.
std::vector<int> AdversaryRanks(Int n) {
  testing_support::McIlroyAdversary adversary(n);
  std::vector<int> items = testing_support::Sorted(n);
  testing_support::CheckedSequence<int> data(items, n,
                                             [&](int x, int y) { return adversary.Less(x, y); });
  platform::Sort(data);
  return adversary.Ranks();
}

// The names of one size, and the same names sorted by the comparison in use.
struct Names {
  const std::vector<std::string>& made;
  const std::vector<String>& ranked;
};

// Each element the name at that index of names.
std::vector<String> Pick(const std::vector<int>& indices, const auto& names) {
  std::vector<String> input;
  input.reserve(indices.size());
  for (const int i : indices) input.push_back(names[static_cast<std::size_t>(i)]);
  return input;
}

struct Input {
  sort_bench::GradedInput graded;
  std::vector<String> (*make)(Names names, Int n);
};

// In the order they are registered and summarised, each with the goals it is
// held to. "random" is the names in the order they were made, and
// "few_distinct" draws from the first kFewDistinct of them.
const Input kInputs[] = {
    {{.name = "random", .random = true},
     [](Names names, Int) { return std::vector<String>(names.made.begin(), names.made.end()); }},
    {{.name = "sorted", .presorted = true},
     [](Names names, Int n) { return Pick(testing_support::Sorted(n), names.ranked); }},
    {{.name = "reversed", .presorted = true},
     [](Names names, Int n) { return Pick(testing_support::Reversed(n), names.ranked); }},
    {{.name = "equal", .presorted = true},
     [](Names names, Int n) { return Pick(testing_support::AllEqual(n), names.ranked); }},
    {{.name = "few_distinct"},
     [](Names names, Int n) {
       return Pick(testing_support::RandomBelow(n, kFewDistinct, 7), names.made);
     }},
    {{.name = "m3_killer", .adversarial = true},
     [](Names names, Int n) {
       return Pick(testing_support::MedianOfThreeKiller(n), names.ranked);
     }},
    {{.name = "adversary", .adversarial = true, .made_against_platform = true},
     [](Names names, Int n) { return Pick(AdversaryRanks(n), names.ranked); }},
};

const std::vector<std::string>& MadeNames(Int n) {
  static std::map<Int, std::vector<std::string>> names;
  auto [at, added] = names.try_emplace(n);
  if (added) at->second = MakeNames(n);
  return at->second;
}

// The benchmarks run in the order they are registered, so one input is kept
// at a time, made when a case first asks for it.
template <typename Compare>
const std::vector<String>& InputFor(const Input& shape, Int n) {
  static Int ranked_n = -1;
  static std::vector<String> ranked;
  const std::vector<std::string>& made = MadeNames(n);
  if (ranked_n != n) {
    ranked.assign(made.begin(), made.end());
    std::sort(ranked.begin(), ranked.end(), Compare{});
    ranked_n = n;
  }

  static std::pair<const Input*, Int> made_for{nullptr, -1};
  static std::vector<String> input;
  if (made_for != std::pair(&shape, n)) {
    input = shape.make({made, ranked}, n);
    made_for = {&shape, n};
  }
  return input;
}

// ---------------------------------------------------------------------------
// The benchmarks.

struct Case {
  const Input* input;
  Int n;
  Algorithm algorithm;
};

template <typename Compare>
void BenchmarkSort(benchmark::State& state, Case c) {
  const std::vector<String>& input = InputFor<Compare>(*c.input, c.n);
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
    for (const Input& input : kInputs) {
      for (const Algorithm algorithm : {Algorithm::kStd, Algorithm::kPlatform}) {
        const std::string name =
            sort_bench::CaseName(Compare::kName, input.graded.name, n, algorithm);
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
            name.c_str(), BenchmarkSort<Compare>, Case{&input, n, algorithm});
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterCases<BytesLess>();
  RegisterCases<FoldedLess>();
  sort_bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<sort_bench::GradedInput> graded;
  for (const Input& input : kInputs) graded.push_back(input.graded);
  const char* const comparisons[] = {BytesLess::kName, FoldedLess::kName};
  sort_bench::PrintSummary(reporter, comparisons, graded, kSizes);
  benchmark::Shutdown();
  return 0;
}
