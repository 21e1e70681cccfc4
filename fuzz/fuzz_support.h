// File: fuzz/fuzz_support.h
//
// What the fuzzers share: cutting an input into strings, stopping with a
// message when a check fails, and a UTF-8 decoder and encoder of their own.
// These are written apart from platform/utf8.cc on purpose: a check that went
// through the project's decoder would agree with any fault in it.

#ifndef FUZZ_FUZZ_SUPPORT_H_
#define FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// Names the failed check, then aborts, which libFuzzer reports with a stack
// trace and keeps the input of.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The input as strings. Its first byte is the separator, and the rest, cut at
// each occurrence of that byte, gives the strings; so every byte value can
// occur in them, only not the one an input picks to separate. At most
// max_strings come out, the last keeping whatever is left, separators and all.
// An empty input gives no strings, a lone separator one empty string.
inline std::vector<std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                                std::size_t max_strings = SIZE_MAX) {
  std::vector<std::string_view> strings;
  if (size == 0) return strings;
  const char separator = static_cast<char>(data[0]);
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  while (strings.size() + 1 < max_strings) {
    const std::size_t end = rest.find(separator);
    if (end == std::string_view::npos) break;
    strings.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  strings.push_back(rest);
  return strings;
}

inline constexpr char32_t kMaxScalar = 0x10FFFF;

inline bool IsSurrogate(char32_t value) { return value >= 0xD800 && value <= 0xDFFF; }

struct Decoded {
  char32_t value;    // the code point, or the lone byte when not valid
  std::size_t size;  // 1 when not valid
  bool valid;
};

// Decodes the character at text[at] (at < text.size()). Only the shortest
// form of a scalar value is valid; anything else is the single byte at `at`.
inline Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) -> unsigned { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  const Decoded invalid{lead, 1, false};
  // The leading one bits of the first byte count the bytes of the sequence.
  std::size_t length = 0;
  while (length < 8 && (lead & (0x80u >> length)) != 0) ++length;
  if (length == 0) return {lead, 1, true};
  if (length == 1 || length > 4 || text.size() - at < length) return invalid;
  char32_t value = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte(at + i);
    if ((next & 0xC0) != 0x80) return invalid;
    value = (value << 6) | (next & 0x3F);
  }
  // Below these a value has a shorter form, so this one is overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > kMaxScalar || IsSurrogate(value)) return invalid;
  return {value, length, true};
}

// Appends the UTF-8 form of a scalar value; anything else is a failed check,
// since no well-formed text or table may produce it.
inline void AppendUtf8(char32_t value, std::string& out) {
  Check(value <= kMaxScalar && !IsSurrogate(value), "encoding a value that is no scalar value");
  if (value < 0x80) {
    out += static_cast<char>(value);
    return;
  }
  const std::size_t length = value < 0x800 ? 2 : (value < 0x10000 ? 3 : 4);
  char bytes[4];
  for (std::size_t i = length - 1; i > 0; --i) {
    bytes[i] = static_cast<char>(0x80 | (value & 0x3F));
    value >>= 6;
  }
  // The marker is `length` one bits followed by a zero: 0xC0, 0xE0 or 0xF0.
  bytes[0] = static_cast<char>(((0xFF00u >> length) & 0xFF) | value);
  out.append(bytes, length);
}

}  // namespace fuzzing

#endif  // FUZZ_FUZZ_SUPPORT_H_
