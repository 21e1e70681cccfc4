// File: platform/slice.h
//
// `Slice`, a view onto a contiguous array given by its start, length and
// capacity. Copying a slice shares the array, so whatever is done through one
// copy shows through every other.

#ifndef PLATFORM_SLICE_H_
#define PLATFORM_SLICE_H_

#include <cstddef>
#include <type_traits>

#include "platform/runtime_error.h"
#include "platform/types.h"

namespace platform {

template <typename T>
struct Slice {
  T* start = nullptr;
  Int length = 0;
  Int capacity = 0;

  // The element at position i. A position outside 0 to length - 1, negative
  // ones included, ends the program with a run-time error.
  T& operator[](Int i) const {
    // One unsigned comparison catches both a negative position and one past the end.
    if (static_cast<std::size_t>(i) >= static_cast<std::size_t>(length)) {
      IndexOutOfRange(i, length);
    }
    return start[i];
  }
};

using StringSlice = Slice<String>;

// A slice viewing all of a contiguous container, such as a std::vector that
// owns the elements.
template <typename Container>
auto SliceOf(Container& elements) {
  using T = std::remove_reference_t<decltype(*elements.data())>;
  const Int size = static_cast<Int>(elements.size());
  return Slice<T>{elements.data(), size, size};
}

}  // namespace platform

#endif  // PLATFORM_SLICE_H_
