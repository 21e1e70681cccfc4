/*
 * Checks the quoting functions in two ways: against expected strings written out by hand, and by
 * reading the output back over exhaustive input. Quoted and QuotedList run the append functions on
 * a fresh buffer and return the result as a std::string. The fixed cases compare that string
 * directly, while the exhaustive loops hand it, together with its input, to QuotedFormError.
 */
#include "platform/quote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/unicode.h"
#include "testing/hex.h"
#include "testing/quoted_form.h"
#include "testing/utf8_reference.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

std::string Quoted(String text) {
  InlineBuffer<64> out;
  AppendQuoted(text, out);
  // View() refers to what out holds, and out ends with this call, so the text is copied before
  // returning.
  return std::string(out.View());
}

std::string QuotedList(StringSlice list) {
  InlineBuffer<64> out;
  AppendQuotedList(list, out);
  return std::string(out.View());
}

// text holds the input bytes and quoted the whole expected output, its surrounding quotes
// included. The raw literal R"("\x85")" is thus six characters, not one byte between quotes.
struct QuoteCase {
  String text;
  String quoted;
  const char* why;
};

// The NUL row needs the sv suffix: a view made from a plain literal stops at the first NUL and
// would be empty. The row truncated before ASCII splits its literal because a hex escape takes in
// every hex digit after it, so the a would join \xb8.
constexpr QuoteCase kQuoteCases[] = {
    {"", R"("")", "empty string"},
    {"main.go", R"("main.go")", "plain ASCII stands"},
    {" ~!#$%&'()*+,-./:;<=>?@[]^_`{|}", R"(" ~!#$%&'()*+,-./:;<=>?@[]^_`{|}")",
     "ASCII space and punctuation stand"},
    {"\"", R"("\"")", "double quote"},
    {"\\", R"("\\")", "backslash"},
    {"a\\\"b", R"("a\\\"b")", "backslash and quote together"},
    {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")", "the seven letter escapes"},
    {"\0"sv, R"("\x00")", "NUL"},
    {"\x01\x06\x0e\x1b\x1f", R"("\x01\x06\x0e\x1b\x1f")", "other controls below U+0020"},
    {"\x7f", R"("\u007f")", "DEL is a control above U+001F"},
    {"\xc2\x80", R"("\u0080")", "C1 control U+0080"},
    {"\xc2\x85", R"("\u0085")", "valid U+0085 is a character"},
    {"\x85", R"("\x85")", "the lone byte 0x85 is invalid"},
    {"\xc2\x9f", R"("\u009f")", "last C1 control"},
    {"\xc2\xa0", R"("\u00a0")", "no-break space is not the ASCII space"},
    {"\xc2\xa1", "\"\xc2\xa1\"", "inverted exclamation mark is punctuation"},
    {"\xd0\x9f\xd1\x80\xd0\xb8", "\"\xd0\x9f\xd1\x80\xd0\xb8\"", "Cyrillic letters stand"},
    {"e\xcc\x81", "\"e\xcc\x81\"", "a combining mark stands"},
    {"\xcd\xb8", R"("\u0378")", "unassigned code point"},
    {"\xe2\x80\x8b", R"("\u200b")", "zero width space is a format character"},
    {"\xe2\x80\xa8", R"("\u2028")", "line separator"},
    {"\xe3\x80\x80", R"("\u3000")", "ideographic space"},
    {"\xee\x80\x80", R"("\ue000")", "private use"},
    {"\xef\xbb\xbf", R"("\ufeff")", "byte order mark"},
    {"\xef\xbf\xbd", "\"\xef\xbf\xbd\"", "the replacement character is a symbol"},
    {"\xef\xbf\xbf", R"("\uffff")", "noncharacter U+FFFF"},
    {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\"", "emoji above U+FFFF stands"},
    {"\xf3\xa0\x80\x81", R"("\U000e0001")", "format character above U+FFFF"},
    {"\xf4\x8f\xbf\xbf", R"("\U0010ffff")", "last code point"},
    {"\xff\xfe\xab", R"("\xff\xfe\xab")", "invalid bytes, hex in lower case"},
    {"\xc0\x80", R"("\xc0\x80")", "overlong NUL"},
    {"\xe0\x80\xaf", R"("\xe0\x80\xaf")", "overlong slash"},
    {"\xed\xa0\x80", R"("\xed\xa0\x80")", "encoded surrogate"},
    {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")", "above U+10FFFF"},
    {"\xe4\xb8", R"("\xe4\xb8")", "truncated at the end"},
    {"\xe4\xb8"
     "a",
     R"("\xe4\xb8a")", "truncated before ASCII"},
    {"\xf0\x28", R"("\xf0(")", "the byte after an invalid lead is read again"},
    {"\xc3\xa9\xc3", "\"\xc3\xa9\\xc3\"", "valid character then a truncated one"},
};

TEST(AppendQuotedTest, EscapesExactlyWhatIsNotPrintable) {
  for (const QuoteCase& c : kQuoteCases) {
    EXPECT_EQ(Quoted(c.text), c.quoted) << c.why;
  }
}

TEST(AppendQuotedListTest, BracketsAndSpaces) {
  std::vector<String> strings = {"Test.conf", "", "a b", "x\"y", "unused"};
  EXPECT_EQ(QuotedList(StringSlice{}), "[]");
  // The start is not null and there is room for five, yet the length of 0 alone makes the list
  // print as empty.
  EXPECT_EQ(QuotedList(StringSlice{strings.data(), 0, 5}), "[]");
  EXPECT_EQ(QuotedList(StringSlice{strings.data(), 1, 5}), R"(["Test.conf"])");
  // Only the viewed elements are printed, never those up to the capacity.
  EXPECT_EQ(QuotedList(StringSlice{strings.data(), 4, 5}), R"(["Test.conf" "" "a b" "x\"y"])");
}

// The quoted form is held to the rules by testing/quoted_form.h, which reads
// it back through a UTF-8 encoder of its own, never AppendUtf8.
std::string QuotedFormError(const std::string& text) {
  // Printability is taken from the platform's IsPrintable here, whereas the expected strings in
  // kQuoteCases are fixed and do not depend on it.
  return testing_support::QuotedFormError(text, Quoted(text), IsPrintable);
}

// Every one- and two-byte string: the quoted form holds only valid, printable
// UTF-8, every escape is the one the rules give, and it reads back as exactly
// the input.
TEST(AppendQuotedTest, EveryTwoByteStringRoundTrips) {
  // A first of -1 stands for no first byte, so the same loops yield the one-byte strings too: 257
  // * 256 = 65,792 inputs. The counters are int because an eight-bit char could never reach 256.
  for (int first = -1; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      std::string text;
      if (first >= 0) text += static_cast<char>(first);
      text += static_cast<char>(second);
      ASSERT_EQ(QuotedFormError(text), "") << "quoted form " << Quoted(text);
    }
  }
}

// Every code point on its own, so each escape form meets its boundaries, and
// a printable character must stand as it is.
TEST(AppendQuotedTest, EveryCodePointRoundTrips) {
  for (char32_t c = 0; c <= testing_support::kMaxScalar; ++c) {
    // Surrogates have no valid UTF-8 encoding, so they are passed over; kQuoteCases covers the
    // bytes ed a0 80 as invalid input.
    if (!testing_support::IsScalarValue(c)) continue;
    const std::string text = testing_support::EncodeUtf8(c);
    ASSERT_EQ(QuotedFormError(text), "")
        << testing_support::Hex(c) << ", quoted form " << Quoted(text);
  }
}

}  // namespace
}  // namespace platform
