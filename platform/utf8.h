// File: platform/utf8.h
//
// The one UTF-8 decoder of the platform layer, shared by the quoting, the
// lower-casing and the UTF-16 conversion, and the matching encoder.
//
// Only well-formed UTF-8 decodes to a code point: no overlong forms, no encoded
// surrogates (U+D800 to U+DFFF), nothing above U+10FFFF. Anything else yields
// kInvalidUtf8 and a size of one byte, so the next step starts on the following
// byte: "\xf0\x28" decodes as one invalid byte, then "(".

#ifndef PLATFORM_UTF8_H_
#define PLATFORM_UTF8_H_

#include <string_view>

#include "platform/buffer.h"

namespace platform {

// Lies outside the code space, so it can never be confused with a character.
inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

struct Utf8Step {
  char32_t code_point;  // kInvalidUtf8 for a byte that starts no valid sequence
  int size;             // bytes consumed: 1 to 4
};

// Decodes the sequence at the front of bytes, which must not be empty.
Utf8Step DecodeUtf8(std::string_view bytes);

// Calls visit(step, sequence) for each decoded step of bytes, in order, where
// sequence is the bytes that the step consumed.
template <typename Visitor>
void ForEachUtf8(std::string_view bytes, Visitor&& visit) {
  while (!bytes.empty()) {
    const Utf8Step step = DecodeUtf8(bytes);
    visit(step, bytes.substr(0, static_cast<std::size_t>(step.size)));
    bytes.remove_prefix(static_cast<std::size_t>(step.size));
  }
}

// Appends the UTF-8 form of code_point, which must be at most kMaxCodePoint and
// not a surrogate.
void AppendUtf8(char32_t code_point, ByteBuffer& out);

}  // namespace platform

#endif  // PLATFORM_UTF8_H_
