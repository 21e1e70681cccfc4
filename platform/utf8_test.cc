#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

struct DecodeCase {
  std::string_view bytes;
  char32_t code_point;
  int size;
  const char* why;
};

constexpr DecodeCase kDecodeCases[] = {
    {"\x00"sv, 0x00, 1, "NUL is a character"},
    {"\x7f", 0x7F, 1, "last one-byte form"},
    {"\xc2\x80", 0x80, 2, "first two-byte form"},
    {"\xdf\xbf", 0x7FF, 2, "last two-byte form"},
    {"\xe0\xa0\x80", 0x800, 3, "first three-byte form"},
    {"\xed\x9f\xbf", 0xD7FF, 3, "just below the surrogates"},
    {"\xee\x80\x80", 0xE000, 3, "just above the surrogates"},
    {"\xef\xbf\xbf", 0xFFFF, 3, "last three-byte form"},
    {"\xf0\x90\x80\x80", 0x10000, 4, "first four-byte form"},
    {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4, "last code point"},
    {"\xd0\x9f\xd1\x80", 0x41F, 2, "only the first sequence is decoded"},
    {"\x80", kInvalidUtf8, 1, "lone continuation byte"},
    {"\xbf", kInvalidUtf8, 1, "lone continuation byte"},
    {"\xc0\x80", kInvalidUtf8, 1, "overlong NUL"},
    {"\xc1\xbf", kInvalidUtf8, 1, "overlong two-byte form"},
    {"\xe0\x9f\xbf", kInvalidUtf8, 1, "overlong three-byte form"},
    {"\xf0\x8f\xbf\xbf", kInvalidUtf8, 1, "overlong four-byte form"},
    {"\xed\xa0\x80", kInvalidUtf8, 1, "encoded surrogate U+D800"},
    {"\xed\xbf\xbf", kInvalidUtf8, 1, "encoded surrogate U+DFFF"},
    {"\xf4\x90\x80\x80", kInvalidUtf8, 1, "above U+10FFFF"},
    {"\xf5\x80\x80\x80", kInvalidUtf8, 1, "lead byte never valid"},
    {"\xff", kInvalidUtf8, 1, "lead byte never valid"},
    {"\xc2", kInvalidUtf8, 1, "truncated at the end"},
    {"\xe2\x82", kInvalidUtf8, 1, "truncated at the end"},
    {"\xf0\x9f\x98", kInvalidUtf8, 1, "truncated at the end"},
    {"\xe2\x28\xa1", kInvalidUtf8, 1, "second byte not a continuation"},
    {"\xe2\x82\x28", kInvalidUtf8, 1, "third byte not a continuation"},
    {"\xf0\x28", kInvalidUtf8, 1, "second byte not a continuation"},
};

TEST(DecodeUtf8Test, DecodesOnlyWellFormedSequences) {
  for (const DecodeCase& c : kDecodeCases) {
    const Utf8Step step = DecodeUtf8(c.bytes);
    EXPECT_EQ(step.code_point, c.code_point) << c.why;
    EXPECT_EQ(step.size, c.size) << c.why;
  }
}

// What WalkUtf8 handed over, one string an event: "ascii <run>" or
// "step <code point in hex> <size>". The pieces must tile the input: each
// starts where the one before ended, and the last ends with the input.
std::vector<std::string> Walked(String bytes) {
  std::vector<std::string> events;
  const char* next = bytes.data();
  const auto follows = [&](String piece) {
    EXPECT_EQ(piece.data(), next) << "after " << events.size() << " events";
    next = piece.data() + piece.size();
  };
  WalkUtf8(
      bytes,
      [&](String run) {
        follows(run);
        events.push_back("ascii " + std::string(run));
      },
      [&](Utf8Step step, String sequence) {
        follows(sequence);
        EXPECT_EQ(sequence.size(), static_cast<std::size_t>(step.size));
        char text[32];
        std::snprintf(text, sizeof text, "step %x %d", static_cast<unsigned>(step.code_point),
                      step.size);
        events.push_back(text);
      });
  EXPECT_EQ(next, bytes.data() + bytes.size());
  return events;
}

TEST(WalkUtf8Test, HandsOverAsciiRunsWholeAndDecodesTheRest) {
  const struct {
    String bytes;
    std::vector<std::string> events;
    const char* why;
  } kCases[] = {
      {"", {}, "nothing to walk"},
      {"Makefile", {"ascii Makefile"}, "one run"},
      {"\0\x7f"sv, {"ascii "s + "\0\x7f"s}, "NUL and DEL are ASCII"},
      {"\xd0\x96", {"step 416 2"}, "one character"},
      {"a\xd0\x96"
       "b\xff",
       {"ascii a", "step 416 2", "ascii b", "step ffffffff 1"},
       "alternating"},
      {"\xd0\x9f\xd1\x80", {"step 41f 2", "step 440 2"}, "characters one step each"},
      {"\xf0\x28\xe4\xb8"
       "a",
       {"step ffffffff 1", "ascii (", "step ffffffff 1", "step ffffffff 1", "ascii a"},
       "an invalid byte resumes at the next byte"},
      {"\xf0\x9f\x98\x80.go", {"step 1f600 4", "ascii .go"}, "above U+FFFF"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Walked(c.bytes), c.events) << c.why;
  }
}

// The runs are measured a machine word at a time: a character anywhere in a
// longer text, on either side of every word boundary, ends its run exactly.
TEST(WalkUtf8Test, RunsEndAtTheFirstNonAsciiByteWherever) {
  for (std::size_t before = 0; before <= 20; ++before) {
    for (std::size_t after = 0; after <= 20; ++after) {
      const std::string head(before, 'h');
      const std::string tail(after, 't');
      std::vector<std::string> expected;
      if (before != 0) expected.push_back("ascii " + head);
      expected.push_back("step 416 2");
      if (after != 0) expected.push_back("ascii " + tail);
      ASSERT_EQ(Walked(head + "\xd0\x96" + tail), expected) << before << " before, " << after;
    }
  }
}

TEST(Utf8Test, EveryScalarValueRoundTrips) {
  for (char32_t c = 0; c <= kMaxCodePoint; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    InlineBuffer<4> encoded;
    AppendUtf8(c, encoded);
    const Utf8Step step = DecodeUtf8(encoded.View());
    ASSERT_EQ(step.code_point, c) << std::hex << "U+" << static_cast<unsigned>(c);
    ASSERT_EQ(static_cast<std::size_t>(step.size), encoded.View().size());
    ASSERT_FALSE(encoded.OnHeap());
  }
}

TEST(Utf8Test, EveryEncodedSurrogateIsInvalid) {
  for (unsigned second = 0xA0; second <= 0xBF; ++second) {
    for (unsigned third = 0x80; third <= 0xBF; ++third) {
      const char bytes[] = {'\xed', static_cast<char>(second), static_cast<char>(third)};
      EXPECT_EQ(DecodeUtf8({bytes, 3}).code_point, kInvalidUtf8);
    }
  }
}

}  // namespace
}  // namespace platform
