// File: testing/sort_shapes.h
//
// Input shapes for testing and measuring sorts. Each makes n values, mostly
// ranks from 0 to n - 1, so that a caller can map them onto any n elements in
// ascending order: the benchmark turns them into file names, the tests sort
// them as they are. The fixed seeds keep failures and figures repeatable.

#ifndef TESTING_SORT_SHAPES_H_
#define TESTING_SORT_SHAPES_H_

#include <vector>

#include "platform/types.h"

namespace testing_support {

// 0, 1, ..., n - 1.
std::vector<int> Sorted(platform::Int n);

// n - 1, ..., 1, 0.
std::vector<int> Reversed(platform::Int n);

// n zeros.
std::vector<int> AllEqual(platform::Int n);

// n values drawn below bound.
std::vector<int> RandomBelow(platform::Int n, int bound, unsigned seed);

// Up to the middle and back down: 0, 1, 2, ..., 2, 1, 0.
std::vector<int> OrganPipe(platform::Int n);

// Ascending runs of 37: 0, 1, ..., 36, 0, 1, ...
std::vector<int> Sawtooth(platform::Int n);

// 0, then n - 1 ones: sorted, so a descending check gives up at once, leaving
// the repeats to the partitioning.
std::vector<int> RepeatsAfterASmallerFirst(platform::Int n);

// Non-increasing but not strictly: the equal neighbours must not stop the
// reversal of a descending input from being correct.
std::vector<int> DescendingWithRepeats(platform::Int n);

// Descending until the very last element, which is the largest.
std::vector<int> ReversedButLast(platform::Int n);

// Musser's sequence against a quicksort taking the median of the first,
// middle and last elements as its pivot: for n = 2k, in ranks from 1,
// 1 k+1 3 k+3 5 ... 2k-3 k-1 2k-1 2 4 6 ... 2k (here from 0). A permutation
// when n is a multiple of four.
std::vector<int> MedianOfThreeKiller(platform::Int n);

// Ten descending runs, each above the one before: a partition then often
// moves nothing while the two sides are still far from sorted, which an
// insertion sort without its step limit would take quadratic time over.
std::vector<int> TenDescendingRuns(platform::Int n);

// McIlroy's adversary ("A Killer Adversary for Quicksort"): the values of n
// items, 0 to n - 1, are not fixed in advance but settled one by one as the
// comparisons force them, always so as to make the pivot in play as bad as
// possible. Every answer stays consistent with the final values, so a sort's
// result can still be checked; any quicksort without a fallback goes
// quadratic. Sort the items 0 to n - 1 under Less, then read the values.
class McIlroyAdversary {
 public:
  explicit McIlroyAdversary(platform::Int n);

  // Whether item x is below item y, settling either as needed.
  bool Less(int x, int y);

  // The value of item x so far: the largest, n, while it is unsettled.
  int Value(int x) const { return values_[static_cast<std::size_t>(x)]; }

  // Settles every item still unsettled and returns each item's rank: the
  // input, item by item, that drives the sort it watched into its worst
  // partitions.
  std::vector<int> Ranks();

 private:
  bool IsGas(int x) const { return Value(x) == gas_; }
  void Settle(int x) { values_[static_cast<std::size_t>(x)] = settled_++; }

  std::vector<int> values_;
  const int gas_;
  int settled_ = 0;
  int candidate_ = 0;
};

}  // namespace testing_support

#endif  // TESTING_SORT_SHAPES_H_
