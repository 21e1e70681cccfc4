// File: platform/sort.h
//
// In-place sorting of anything that can report its length, compare two of its
// elements by position and exchange two of them. Sort never holds an element
// itself, so the data may be a view onto an array, several parallel arrays or
// a sequence that exists only behind its three operations. The algorithm is
// pattern-defeating quicksort: O(n log n) comparisons in the worst case, and
// linear on sorted, reversed and all-equal input. It is not stable.

#ifndef PLATFORM_SORT_H_
#define PLATFORM_SORT_H_

#include <concepts>

#include "platform/internal/sort.h"
#include "platform/slice.h"
#include "platform/types.h"

namespace platform {

// Data that Sort can order. Len is the number of elements; Less(i, j) is true
// when element i must come before element j, and must be a strict weak order
// for the result to be sorted; Swap(i, j) exchanges the two elements. Sort
// passes them positions 0 to Len() - 1 only.
template <typename T>
concept SortContract = requires(T& data, Int i, Int j) {
  { data.Len() } -> std::same_as<Int>;
  { data.Less(i, j) } -> std::same_as<bool>;
  data.Swap(i, j);
};

// Sorts data into ascending order under Less. Len is called once, before
// anything else; with fewer than two elements nothing is compared or swapped.
// A Less that is not a strict weak order leaves the elements in no particular
// order, yet every position passed on stays in range and Sort still ends.
template <SortContract T>
void Sort(T& data);

// Sorts the viewed strings into ascending byte-wise order, bytes compared as
// unsigned values and a proper prefix first: "Z" < "a" < "ab" < "\xc3\x89".
// Only the length elements are reached; the rest of the capacity is not.
void SortStrings(StringSlice strings);

template <SortContract T>
void Sort(T& data) {
  const Int length = data.Len();
  if (length < 2 || internal::ReverseIfDescending(data, length)) return;
  internal::QuickSort(data, 0, length, internal::FloorLog2(length), true);
}

}  // namespace platform

#endif  // PLATFORM_SORT_H_
