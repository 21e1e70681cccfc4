// File: platform/compare.h
//
// The byte-wise three-way comparison of two strings: the first differing byte
// decides, as an unsigned value, and a proper prefix sorts before the longer
// string. Compare("Z", "a") < 0; Compare("\xc3\x89", "z") > 0.

#ifndef PLATFORM_COMPARE_H_
#define PLATFORM_COMPARE_H_

#include <algorithm>
#include <cstring>

#include "platform/types.h"

namespace platform {

// Negative, zero or positive as a sorts before, with or after b.
inline int Compare(String a, String b) {
  const std::size_t common = std::min(a.size(), b.size());
  // memcmp compares bytes as unsigned char whatever the signedness of char.
  if (const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common); order != 0) {
    return order;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace platform

#endif  // PLATFORM_COMPARE_H_
