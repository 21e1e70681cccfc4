// File: main.h
//
// The program's own ordering, defined in main.cc beside the entry point, and
// declared here for the tests. FoldedStrings views a sequence of strings and
// orders its elements by their lower-case forms, compared byte by byte;
// SortFoldedStrings sorts a sequence in place through it:
//
//   {"Makefile", "Test.conf", "main.go"}  ->  {"main.go", "Makefile", "Test.conf"}

#ifndef MAIN_H_
#define MAIN_H_

#include "platform/slice.h"
#include "platform/types.h"

// A sequence of strings that orders by lower-case forms. It owns nothing: it is
// the caller's view (start, length, capacity) under a name of its own, and
// Swap exchanges elements of the caller's array itself. Len, Less and Swap are
// the three operations that platform::Sort needs.
struct FoldedStrings {
  platform::StringSlice strings;

  // The number of viewed elements, never the capacity.
  platform::Int Len() const;

  // True exactly when the lower-case form of element i sorts strictly below
  // that of element j; equal forms, and i equal to j, give false. Both forms
  // are made afresh on every call. A position outside 0 to Len() - 1 ends the
  // program with a run-time error before anything is compared.
  bool Less(platform::Int i, platform::Int j) const;

  // Exchanges elements i and j, with the same check of the positions before
  // anything is written.
  void Swap(platform::Int i, platform::Int j) const;
};

// Sorts the elements that slice views into ascending order of their lower-case
// forms, in place. Elements are moved whole, keeping their own letter case; the
// order among elements whose forms are equal is not fixed.
void SortFoldedStrings(platform::StringSlice slice);

#endif  // MAIN_H_
