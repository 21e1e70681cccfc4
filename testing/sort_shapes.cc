/*
 * Builds the int sequences that sorts are run on. The free functions compute theirs from n alone,
 * or from a seed as well, and return a fresh vector. McIlroyAdversary instead makes its sequence
 * while a sort runs: Less settles values as it answers, and Ranks then hands out the finished
 * input.
 */
#include "testing/sort_shapes.h"

#include <algorithm>
#include <cstddef>
#include <random>

namespace testing_support {
namespace {

using platform::Int;

std::size_t ToSize(Int i) { return static_cast<std::size_t>(i); }

}  // namespace

std::vector<int> Sorted(Int n) {
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>(i));
  return values;
}

std::vector<int> Reversed(Int n) {
  std::vector<int> values = Sorted(n);
  std::reverse(values.begin(), values.end());
  return values;
}

std::vector<int> AllEqual(Int n) { return std::vector<int>(ToSize(n), 0); }

std::vector<int> RandomBelow(Int n, int bound, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) {
    // The engine's output is fixed by the standard, that of the library's distributions is not, so
    // a seed gives the same values everywhere. bound must be above 0.
    values.push_back(static_cast<int>(random() % static_cast<unsigned>(bound)));
  }
  return values;
}

std::vector<int> OrganPipe(Int n) {
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>(std::min(i, n - 1 - i)));
  return values;
}

std::vector<int> Sawtooth(Int n) {
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>(i % 37));
  return values;
}

std::vector<int> RepeatsAfterASmallerFirst(Int n) {
  std::vector<int> values(ToSize(n), 1);
  if (n > 0) values.front() = 0;
  return values;
}

std::vector<int> DescendingWithRepeats(Int n) {
  std::vector<int> values;
  // For n = 7: 2 2 1 1 1 0 0.
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>((n - i) / 3));
  return values;
}

std::vector<int> ReversedButLast(Int n) {
  std::vector<int> values;
  for (Int i = 0; i + 1 < n; ++i) values.push_back(static_cast<int>(n - 2 - i));
  if (n > 0) values.push_back(static_cast<int>(n - 1));
  return values;
}

// For n = 8, k is 4 and the result is 0 4 2 6 1 3 5 7.
std::vector<int> MedianOfThreeKiller(Int n) {
  const Int k = n / 2;
  std::vector<int> values(ToSize(n));
  for (Int i = 1; i <= k; ++i) {
    values[ToSize(i - 1)] = static_cast<int>((i % 2 == 1 ? i : k + i - 1) - 1);
    values[ToSize(k + i - 1)] = static_cast<int>(2 * i - 1);
  }
  return values;
}

std::vector<int> TenDescendingRuns(Int n) {
  std::vector<int> values = Sorted(n);
  // At least 1, or n below 10 would give a step of 0 and an endless loop.
  const Int run = std::max(Int{1}, n / 10);
  for (Int start = 0; start < n; start += run) {
    std::reverse(values.begin() + start, values.begin() + std::min(n, start + run));
  }
  return values;
}

// Settled values stay below n, so n itself can mark an unsettled item.
McIlroyAdversary::McIlroyAdversary(Int n)
    : values_(ToSize(n), static_cast<int>(n)), gas_(static_cast<int>(n)) {}

bool McIlroyAdversary::Less(int x, int y) {
  // Of two unsettled items, settle the likely pivot, the one last compared
  // with a settled item, at the smallest value not yet given: below every
  // item still unsettled, so the partition around it comes out lopsided.
  if (IsGas(x) && IsGas(y)) Settle(x == candidate_ ? x : y);
  // At most one of the two is unsettled by now, so no two unsettled items are ever left compared,
  // and later settling cannot contradict an answer.
  if (IsGas(x)) {
    candidate_ = x;
  } else if (IsGas(y)) {
    candidate_ = y;
  }
  return Value(x) < Value(y);
}

std::vector<int> McIlroyAdversary::Ranks() {
  // Items left over take the remaining ranks in index order.
  for (int x = 0; x < gas_; ++x) {
    if (IsGas(x)) Settle(x);
  }
  return values_;
}

}  // namespace testing_support
