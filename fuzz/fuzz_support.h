// File: fuzz/fuzz_support.h
//
// What the fuzzers share beyond the test-support library: cutting an input
// into strings, and stopping with a message when a check fails.

#ifndef FUZZ_FUZZ_SUPPORT_H_
#define FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

}  // namespace fuzzing

#endif  // FUZZ_FUZZ_SUPPORT_H_
