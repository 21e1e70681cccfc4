/*
 * Runs a table of pairs through Compare in both directions, so each row also checks that swapping
 * the arguments flips the sign.
 */
#include "platform/compare.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the bytes after a NUL, where a length found by searching for the terminator
// would stop short.
TEST(CompareTest, OrdersByUnsignedBytesThenLength) {
  const struct {
    String a;
    String b;
    int sign;
    const char* why;
  } kCases[] = {
      {"", "", 0, "empty strings are equal"},
      {"main.go", "main.go", 0, "equal strings"},
      {"", "a", -1, "the empty string is a prefix of every string"},
      {"MAIN", "main.go", -1, "capitals sort below small letters"},
      {"main", "main.go", -1, "a proper prefix sorts first"},
      {"Z", "a", -1, "0x5A below 0x61"},
      {"_", "A", 1, "underscore (0x5F) sorts after the capitals"},
      {"z", "\xc3\x89", -1, "bytes from 0x80 up compare as unsigned, above ASCII"},
      {"a\0b"sv, "a\0c"sv, -1, "an embedded NUL does not end the string"},
      {"a\0"sv, "a"sv, 1, "a trailing NUL makes the string longer"},
  };
  for (const auto& c : kCases) {
    // Reduces results to -1, 0 or 1, since memcmp promises only the sign of its answer.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(Compare(c.a, c.b)), c.sign) << c.why;
    EXPECT_EQ(sign(Compare(c.b, c.a)), -c.sign) << c.why << " (reversed)";
  }
}

}  // namespace
}  // namespace platform
