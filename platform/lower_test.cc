/*
 * Checks the lower-case mapping character by character, then where Lowercased keeps its result for
 * inputs at and beyond the inline limit.
 */
#include "platform/lower.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The copy is made while the temporary Lowercased still exists; its view would dangle once the
// full expression ends.
std::string LowerOf(String text) { return std::string(Lowercased(text).View()); }

TEST(LowercaseTest, MapsEachCharacterByItsSimpleMapping) {
  // A \x escape takes in every hex digit that follows, so the case with invalid bytes splits its
  // literals before A and B.
  const struct {
    String text;
    String lower;
    const char* why;
  } kCases[] = {
      {"", "", "empty"},
      {"Test.conf", "test.conf", "ASCII capital"},
      {"MAKEFILE", "makefile", "all capitals"},
      {"@[\\]^_`{", "@[\\]^_`{", "the neighbours of the letters stay"},
      {"0123456789 \t\n", "0123456789 \t\n", "digits, space and controls stay"},
      {"I", "i", "capital I becomes small i, with no language rule"},
      {"\xc4\xb0", "i", "capital I with dot above becomes plain small i"},
      {"\xe2\x84\xaa", "k", "Kelvin sign, three bytes, becomes one"},
      {"\xe2\x84\xa6", "\xcf\x89", "Ohm sign becomes small omega"},
      {"\xc3\x89t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "E with acute"},
      {"\xd0\x9f\xd0\xa0\xd0\x98", "\xd0\xbf\xd1\x80\xd0\xb8", "Cyrillic"},
      {"\xc8\xba", "\xe2\xb1\xa5", "U+023A grows from two bytes to three"},
      {"\xe1\xba\x9e", "\xc3\x9f", "capital sharp s shrinks to small sharp s"},
      {"\xc3\x9f", "\xc3\x9f", "small sharp s has no simple mapping"},
      {"\xf0\x90\x90\x80", "\xf0\x90\x90\xa8", "Deseret, above U+FFFF"},
      {"\xff"
       "A\xe4\xb8"
       "B",
       "\xff"
       "a\xe4\xb8"
       "b",
       "invalid bytes stay as they are"},
      {"\xc3", "\xc3", "truncated at the end"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LowerOf(c.text), c.lower) << c.why;
  }
}

TEST(LowercasedTest, ShortInputsStayOffTheHeap) {
  // Thirty-two U+023A: 64 bytes whose form, 96 bytes, is the longest possible.
  std::string longest;
  std::string expected;
  for (int i = 0; i < 32; ++i) {
    longest += "\xc8\xba";
    expected += "\xe2\xb1\xa5";
  }
  // Ties the loop count to kInlineInput: if the constant changes, the test stops here instead of
  // passing on an input that is no longer the limit.
  ASSERT_EQ(longest.size(), Lowercased::kInlineInput);
  const Lowercased form(longest);
  EXPECT_EQ(form.View(), expected);
  // The form fills the inline room of 64 * 3 / 2 = 96 bytes exactly.
  EXPECT_FALSE(form.OnHeap());
}

TEST(LowercasedTest, LongInputsMoveToTheHeap) {
  // Each Q maps to one byte, so the form needs 1000 bytes.
  const std::string text(1000, 'Q');
  const Lowercased form(text);
  EXPECT_EQ(form.View(), std::string(1000, 'q'));
  EXPECT_TRUE(form.OnHeap());
}

}  // namespace
}  // namespace platform
