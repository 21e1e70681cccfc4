// File: platform/internal/sort.h
//
// The algorithm behind platform::Sort (see platform/sort.h): pattern-defeating
// quicksort over the three operations Len, Less and Swap, with insertion sort
// for short ranges and heapsort once partitions keep coming out unbalanced.
// Every position handed to Less and Swap lies inside the data, even when Less
// is not a strict weak order.

#ifndef PLATFORM_INTERNAL_SORT_H_
#define PLATFORM_INTERNAL_SORT_H_

#include "platform/types.h"

namespace platform::internal {

// Ranges shorter than this go to insertion sort. Smaller than usual for a
// quicksort: each insertion step costs a Swap besides the Less, and the count
// of Less calls, which dominates when comparing is dear, is lowest near here.
inline constexpr Int kInsertionSortThreshold = 12;

// Ranges longer than this choose the pivot as the median of three medians of
// three, which resists the inputs crafted against a plain median of three.
inline constexpr Int kNintherThreshold = 128;

// A partial insertion sort gives up after this many element steps: a range
// that far from sorted is cheaper to partition further.
inline constexpr Int kPartialInsertionSortLimit = 8;

// The floor of log2(n), for n >= 1.
constexpr int FloorLog2(Int n) {
  int log = 0;
  while (n > 1) {
    n /= 2;
    ++log;
  }
  return log;
}

// Orders the elements at a and b.
template <typename T>
void Sort2(T& data, Int a, Int b) {
  if (data.Less(b, a)) data.Swap(a, b);
}

// Orders the elements at a, b and c, so the median ends at b. a and b need
// comparing again only if c moved into b.
template <typename T>
void Sort3(T& data, Int a, Int b, Int c) {
  Sort2(data, a, b);
  if (data.Less(c, b)) {
    data.Swap(b, c);
    Sort2(data, a, b);
  }
}

// The guarded form only: stopping at begin without a comparison costs one
// integer test, where relying on the element before begin would cost a Less.
template <typename T>
void InsertionSort(T& data, Int begin, Int end) {
  for (Int i = begin + 1; i < end; ++i) {
    for (Int j = i; j > begin && data.Less(j, j - 1); --j) data.Swap(j, j - 1);
  }
}

// Insertion sort that gives up once more than kPartialInsertionSortLimit steps
// have been taken, telling whether the range was sorted.
template <typename T>
bool PartialInsertionSort(T& data, Int begin, Int end) {
  Int steps = 0;
  for (Int i = begin + 1; i < end; ++i) {
    for (Int j = i; j > begin && data.Less(j, j - 1); --j) {
      data.Swap(j, j - 1);
      ++steps;
    }
    if (steps > kPartialInsertionSortLimit) return false;
  }
  return true;
}

// Restores the max-heap below root in the heap of size elements from base.
template <typename T>
void SiftDown(T& data, Int base, Int root, Int size) {
  // root < size / 2 exactly when root has a child, and 2 * root + 1 cannot
  // overflow then.
  while (root < size / 2) {
    Int child = 2 * root + 1;
    if (child + 1 < size && data.Less(base + child, base + child + 1)) ++child;
    if (!data.Less(base + root, base + child)) return;
    data.Swap(base + root, base + child);
    root = child;
  }
}

// The worst-case guarantee once quicksort keeps choosing bad pivots.
template <typename T>
void HeapSort(T& data, Int begin, Int end) {
  const Int size = end - begin;
  for (Int root = size / 2 - 1; root >= 0; --root) SiftDown(data, begin, root, size);
  for (Int last = size - 1; last > 0; --last) {
    data.Swap(begin, begin + last);
    SiftDown(data, begin, 0, last);
  }
}

// Moves the chosen pivot to begin. The maximum of a sorted triple is left at
// one of the last three positions, so an element not below the pivot lies
// past begin.
template <typename T>
void ChoosePivot(T& data, Int begin, Int end) {
  const Int size = end - begin;
  const Int half = size / 2;
  if (size > kNintherThreshold) {
    Sort3(data, begin, begin + half, end - 1);
    Sort3(data, begin + 1, begin + (half - 1), end - 2);
    Sort3(data, begin + 2, begin + (half + 1), end - 3);
    Sort3(data, begin + (half - 1), begin + half, begin + (half + 1));
    data.Swap(begin, begin + half);
  } else {
    Sort3(data, begin + half, begin, end - 1);
  }
}

struct PartitionResult {
  Int pivot;
  // No element had to move: the range may already be sorted.
  bool already_partitioned;
};

// Partitions [begin, end) around the pivot at begin: elements below it go left,
// the rest right, and the pivot ends between them at the position returned.
//
// Every scan is bounded by positions rather than by the elements that would
// stop it. With a strict weak order the bound is reached only where that
// element stands, so the result is the same and the comparison with it is
// saved; with a broken order the positions still stay inside the range.
template <typename T>
PartitionResult PartitionRight(T& data, Int begin, Int end) {
  Int first = begin + 1;
  while (first < end - 1 && data.Less(first, begin)) ++first;
  Int last = end - 1;
  while (last > first && !data.Less(last, begin)) --last;
  const bool already_partitioned = first >= last;
  while (first < last) {
    data.Swap(first, last);
    // The exchanged pair now stops each scan at the latest.
    const Int low_stop = first;
    const Int high_stop = last;
    ++first;
    while (first < high_stop && data.Less(first, begin)) ++first;
    --last;
    while (last > low_stop && !data.Less(last, begin)) --last;
  }
  const Int pivot = first - 1;
  if (pivot != begin) data.Swap(begin, pivot);
  return {pivot, already_partitioned};
}

// Partitions [begin, end) around the pivot at begin into elements not above it
// and elements above it, returning the pivot's final position. Used when the
// pivot equals the element before begin, which no element of the range is
// below: everything not above the pivot then equals it and needs no further
// sorting, so runs of equal elements cost linear time.
template <typename T>
Int PartitionLeft(T& data, Int begin, Int end) {
  Int last = end - 1;
  while (last > begin && data.Less(begin, last)) --last;
  Int first = begin + 1;
  while (first < last && !data.Less(begin, first)) ++first;
  while (first < last) {
    data.Swap(first, last);
    const Int low_stop = first;
    const Int high_stop = last;
    --last;
    while (last > low_stop && data.Less(begin, last)) --last;
    ++first;
    while (first < high_stop && !data.Less(begin, first)) ++first;
  }
  if (last != begin) data.Swap(begin, last);
  return last;
}

// Exchanges a few elements of a range left by a badly unbalanced partition, so
// that whatever pattern made the pivot choice fail is broken up next time.
template <typename T>
void BreakPatterns(T& data, Int begin, Int end) {
  const Int size = end - begin;
  if (size < kInsertionSortThreshold) return;
  const Int quarter = size / 4;
  data.Swap(begin, begin + quarter);
  data.Swap(end - 1, end - quarter);
  if (size > kNintherThreshold) {
    data.Swap(begin + 1, begin + (quarter + 1));
    data.Swap(begin + 2, begin + (quarter + 2));
    data.Swap(end - 2, end - (quarter + 1));
    data.Swap(end - 3, end - (quarter + 2));
  }
}

// Reverses the input if it is wholly non-increasing, telling whether it was.
// Quicksort would spend about 3n comparisons on reversed input; this takes
// n - 1, and costs only a comparison or two on input that is not, since it
// stops at the first increase.
template <typename T>
bool ReverseIfDescending(T& data, Int length) {
  Int i = 1;
  while (i < length && !data.Less(i - 1, i)) ++i;
  if (i < length) return false;
  for (Int low = 0, high = length - 1; low < high; ++low, --high) data.Swap(low, high);
  return true;
}

// Sorts [begin, end). leftmost tells that nothing lies before begin; otherwise
// the element at begin - 1 is not above any element of the range. After
// bad_allowed badly unbalanced partitions the range goes to heapsort.
template <typename T>
void QuickSort(T& data, Int begin, Int end, int bad_allowed, bool leftmost) {
  while (true) {
    const Int size = end - begin;
    if (size < kInsertionSortThreshold) {
      InsertionSort(data, begin, end);
      return;
    }
    ChoosePivot(data, begin, end);

    // A pivot equal to the previous one: its equals are all placed at once.
    if (!leftmost && !data.Less(begin - 1, begin)) {
      begin = PartitionLeft(data, begin, end) + 1;
      continue;
    }

    const PartitionResult partition = PartitionRight(data, begin, end);
    const Int pivot = partition.pivot;
    const Int left_size = pivot - begin;
    const Int right_size = end - (pivot + 1);
    if (left_size < size / 8 || right_size < size / 8) {
      if (--bad_allowed == 0) {
        HeapSort(data, begin, end);
        return;
      }
      BreakPatterns(data, begin, pivot);
      BreakPatterns(data, pivot + 1, end);
    } else if (partition.already_partitioned && PartialInsertionSort(data, begin, pivot) &&
               PartialInsertionSort(data, pivot + 1, end)) {
      return;
    }

    // Recursing into the smaller side keeps the stack depth within log2(n).
    if (left_size < right_size) {
      QuickSort(data, begin, pivot, bad_allowed, leftmost);
      begin = pivot + 1;
      leftmost = false;
    } else {
      QuickSort(data, pivot + 1, end, bad_allowed, false);
      end = pivot;
    }
  }
}

}  // namespace platform::internal

#endif  // PLATFORM_INTERNAL_SORT_H_
