// File: platform/types.h
//
// The ground floor of the platform layer: the machine-word integer and the
// string type that every other facility speaks in. It includes nothing of the
// project's own, so any header may include it.

#ifndef PLATFORM_TYPES_H_
#define PLATFORM_TYPES_H_

#include <cstddef>
#include <string_view>

namespace platform {

// A signed machine word: 32 bits on 32-bit x86, 64 bits on x86-64.
using Int = std::ptrdiff_t;

// An immutable view of UTF-8 bytes with their length. The bytes are not
// owned; the text they hold is never changed through a String.
using String = std::string_view;

}  // namespace platform

#endif  // PLATFORM_TYPES_H_
