// File: platform/sort.cc
//
// SortStrings: byte-wise string order put behind the three operations of
// Sort, so that strings are ordered by the same algorithm as everything else.

#include "platform/sort.h"

#include <utility>

#include "platform/compare.h"

namespace platform {
namespace {

// The viewed strings under Len, Less and Swap. Access goes through the slice's
// checked operator[], so the positions Sort passes never reach past the view.
class ByteOrder {
 public:
  explicit ByteOrder(StringSlice strings) : strings_(strings) {}

  Int Len() const { return strings_.length; }
  bool Less(Int i, Int j) const { return Compare(strings_[i], strings_[j]) < 0; }
  void Swap(Int i, Int j) const { std::swap(strings_[i], strings_[j]); }

 private:
  StringSlice strings_;
};

}  // namespace

void SortStrings(StringSlice strings) {
  ByteOrder order(strings);
  Sort(order);
}

}  // namespace platform
