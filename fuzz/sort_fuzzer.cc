// File: fuzz/sort_fuzzer.cc
//
// Fuzzes sorting. SortFoldedStrings must leave the viewed strings ordered
// under FoldedStrings::Less, as a rearrangement of the very views it was
// given, and must not touch the capacity past the length. platform::Sort
// itself runs on testing/checked_sequence.h, which stops on any position
// outside the data and on calls out of turn: once over the input's bytes in
// their plain order, where it must sort them as a permutation within
// O(n log n) comparisons, and once with Less answering the input's bits in
// turn, no strict weak order at all, where it must still stay in range, end,
// and only rearrange.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "main.h"
#include "platform/slice.h"
#include "platform/sort.h"
#include "testing/checked_sequence.h"

namespace {

using fuzzing::Check;
using platform::Int;

// Views that follow the viewed strings in the same array.
constexpr platform::String kSentinels[] = {"past the length", "", "\xff\xfe"};

void CheckStringSort(const std::uint8_t* data, std::size_t size) {
  std::vector<platform::String> strings = fuzzing::SplitInput(data, size);
  const auto length = static_cast<Int>(strings.size());
  strings.insert(strings.end(), std::begin(kSentinels), std::end(kSentinels));
  const platform::StringSlice view{strings.data(), length, static_cast<Int>(strings.size())};

  // Views are compared by where they point, not by their bytes: elements must
  // move whole, and equal strings at different places are different elements.
  using Identity = std::pair<std::uintptr_t, std::size_t>;
  const auto identities = [&] {
    std::vector<Identity> result;
    for (Int i = 0; i < length; ++i) {
      result.emplace_back(reinterpret_cast<std::uintptr_t>(view[i].data()), view[i].size());
    }
    std::sort(result.begin(), result.end());
    return result;
  };
  const std::vector<Identity> before = identities();

  SortFoldedStrings(view);

  const FoldedStrings folded{view};
  for (Int i = 1; i < length; ++i) {
    Check(!folded.Less(i, i - 1), "SortFoldedStrings left two strings out of order");
  }
  Check(identities() == before, "SortFoldedStrings did not only rearrange the viewed strings");
  for (std::size_t k = 0; k < std::size(kSentinels); ++k) {
    const platform::String& past = strings[static_cast<std::size_t>(length) + k];
    Check(past.data() == kSentinels[k].data() && past.size() == kSentinels[k].size(),
          "SortFoldedStrings wrote past the viewed length");
  }
}

struct Element {
  unsigned char key;
  Int origin;  // its position before sorting
};

// Sorts through the checked contract, turning a broken promise into a failure
// of the fuzzer.
void SortChecked(testing_support::CheckedSequence<Element>& checked) {
  try {
    platform::Sort(checked);
  } catch (const testing_support::ContractViolation& violation) {
    fuzzing::Fail(violation.what());
  }
}

// Far above what pattern-defeating quicksort needs, yet far below the n * n / 2
// of a sort that has turned quadratic, once n is past a few hundred.
Int ComparisonBound(Int n) {
  // bit_width is floor(log2(n)) + 1 for n >= 1.
  return 8 * n * static_cast<Int>(std::bit_width(static_cast<std::size_t>(n))) + 64;
}

// Sorts the input's bytes through the contract, in their plain order when
// answers is empty and by the answers otherwise. Order and the comparison count
// are checked only in the first case; the rest must hold whatever Less says.
void CheckContractSort(const std::uint8_t* data, std::size_t size, std::string_view answers) {
  std::vector<Element> elements;
  for (std::size_t i = 0; i < size; ++i) elements.push_back({data[i], static_cast<Int>(i)});
  // With answers empty, Less compares keys; otherwise it returns the bits of
  // answers one after another, over and over.
  std::size_t next_answer = 0;
  const auto less = [&](const Element& a, const Element& b) {
    if (answers.empty()) return a.key < b.key;
    const std::size_t bit = next_answer++ % (8 * answers.size());
    return ((static_cast<unsigned char>(answers[bit / 8]) >> (bit % 8)) & 1) != 0;
  };
  testing_support::CheckedSequence<Element> checked(elements, static_cast<Int>(size), less);
  SortChecked(checked);

  const auto n = static_cast<Int>(size);
  if (n < 2) {
    Check(checked.less_calls() == 0 && checked.swap_calls() == 0,
          "Sort compared or swapped with fewer than two elements");
  }
  std::vector<bool> seen(size);
  for (const Element& element : elements) {
    const auto origin = static_cast<std::size_t>(element.origin);
    Check(!seen[origin] && element.key == data[origin], "Sort did not only rearrange the elements");
    seen[origin] = true;
  }
  if (!answers.empty()) return;

  for (std::size_t i = 1; i < size; ++i) {
    Check(elements[i - 1].key <= elements[i].key, "Sort left two elements out of order");
  }
  Check(checked.less_calls() <= ComparisonBound(n), "Sort took far more than n log n comparisons");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckStringSort(data, size);
  CheckContractSort(data, size, {});
  CheckContractSort(data, size, {reinterpret_cast<const char*>(data), size});
  return 0;
}
