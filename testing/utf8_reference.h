// File: testing/utf8_reference.h
//
// A UTF-8 decoder and encoder for the tests, the fuzzers and the benchmarks,
// written apart from platform/utf8.cc on purpose: a check that went through
// the project's decoder would agree with any fault in it.

#ifndef TESTING_UTF8_REFERENCE_H_
#define TESTING_UTF8_REFERENCE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline constexpr char32_t kMaxScalar = 0x10FFFF;

// True for the values that UTF-8 can encode: up to U+10FFFF, no surrogates.
constexpr bool IsScalarValue(char32_t value) {
  return value <= kMaxScalar && !(value >= 0xD800 && value <= 0xDFFF);
}

struct Decoded {
  char32_t value;    // the scalar value, or the lone byte when not valid
  std::size_t size;  // 1 when not valid
  bool valid;
};

// Decodes the character at text[at] (at < text.size()). Only the shortest
// form of a scalar value is valid; anything else is the single byte at `at`.
Decoded DecodeAt(std::string_view text, std::size_t at);

// The UTF-8 form of a scalar value; the empty string, which no scalar value
// encodes to, for any other value.
std::string EncodeUtf8(char32_t value);

// The positions at which decoding from the start meets a byte that starts no
// valid character: {1} for "a\xff".
std::vector<std::size_t> InvalidBytePositions(std::string_view text);

}  // namespace testing_support

#endif  // TESTING_UTF8_REFERENCE_H_
