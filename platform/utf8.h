// File: platform/utf8.h
//
// The one UTF-8 decoder of the platform layer and the one walk over UTF-8
// text, which the quoting, the lower-casing and the UTF-16 conversion share,
// and the matching encoder.
//
// Only well-formed UTF-8 decodes to a code point: no overlong forms, no encoded
// surrogates (U+D800 to U+DFFF), nothing above U+10FFFF. Anything else yields
// kInvalidUtf8 and a size of one byte, so the next step starts on the following
// byte: "\xf0\x28" decodes as one invalid byte, then "(".

#ifndef PLATFORM_UTF8_H_
#define PLATFORM_UTF8_H_

#include <cstddef>

#include "platform/buffer.h"
#include "platform/internal/ascii_run.h"
#include "platform/types.h"

namespace platform {

// Lies outside the code space, so it can never be confused with a character.
inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

struct Utf8Step {
  char32_t code_point;  // kInvalidUtf8 for a byte that starts no valid sequence
  int size;             // bytes consumed: 1 to 4
};

// Decodes the sequence at the front of bytes, which must not be empty.
Utf8Step DecodeUtf8(String bytes);

// Walks bytes from front to back: each longest run of ASCII bytes goes whole
// to on_ascii(String run), and each other character, or byte that is not valid
// UTF-8, to on_step(Utf8Step step, String sequence), where sequence is the
// bytes that the step took. Most text is ASCII, which then costs its callers
// a run at a time, not a decoding step a byte.
//
//   "aЖb\xff" -> on_ascii("a"), on_step({U+0416, 2}, "Ж"), on_ascii("b"),
//                 on_step({kInvalidUtf8, 1}, "\xff")
template <typename OnAscii, typename OnStep>
void WalkUtf8(String bytes, OnAscii&& on_ascii, OnStep&& on_step);

// Appends the UTF-8 form of code_point, which must be at most kMaxCodePoint and
// not a surrogate.
void AppendUtf8(char32_t code_point, ByteBuffer& out);

template <typename OnAscii, typename OnStep>
void WalkUtf8(String bytes, OnAscii&& on_ascii, OnStep&& on_step) {
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at != end) {
    if (const char* const run_end = internal::AsciiRunEnd(at, end); run_end != at) {
      on_ascii(String(at, static_cast<std::size_t>(run_end - at)));
      at = run_end;
      if (at == end) return;
    }
    const Utf8Step step = DecodeUtf8(String(at, static_cast<std::size_t>(end - at)));
    on_step(step, String(at, static_cast<std::size_t>(step.size)));
    at += step.size;
  }
}

}  // namespace platform

#endif  // PLATFORM_UTF8_H_
