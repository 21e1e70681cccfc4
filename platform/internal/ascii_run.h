// File: platform/internal/ascii_run.h
//
// Finding where a run of ASCII bytes ends, several bytes at a time: the inner
// loop of WalkUtf8 (utf8.h), kept apart so that utf8.h reads as its contract.

#ifndef PLATFORM_INTERNAL_ASCII_RUN_H_
#define PLATFORM_INTERNAL_ASCII_RUN_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform::internal {

template <typename Word>
Word LoadWord(const char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Where the run of ASCII bytes from at ends: at the first byte from 0x80 up,
// or at end. Eight bytes are tested at once while they last; the four to seven
// bytes left at the end of a plain ASCII text as two four-byte words, which
// overlap; anything else one byte at a time. Most names are shorter than
// sixteen bytes, so the tail is what the test mostly meets.
inline const char* AsciiRunEnd(const char* at, const char* end) {
  constexpr std::uint64_t kHigh8 = 0x8080808080808080;
  constexpr std::uint32_t kHigh4 = 0x80808080;
  const auto is_ascii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
  while (end - at >= 8) {
    if ((LoadWord<std::uint64_t>(at) & kHigh8) != 0) break;
    at += 8;
  }
  if (const std::ptrdiff_t left = end - at;
      left >= 4 && left < 8 &&
      ((LoadWord<std::uint32_t>(at) | LoadWord<std::uint32_t>(end - 4)) & kHigh4) == 0) {
    return end;
  }
  while (at != end && is_ascii(*at)) ++at;
  return at;
}

}  // namespace platform::internal

#endif  // PLATFORM_INTERNAL_ASCII_RUN_H_
