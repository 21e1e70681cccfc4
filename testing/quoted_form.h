// File: testing/quoted_form.h
//
// Reads the quoted form of platform/quote.h back, written from its rules
// alone and through the UTF-8 reference of testing/utf8_reference.h, never
// through the quoting or the decoder it checks. Beyond reading the bytes back,
// it holds every escape to the one the rules call for, so a printable
// character escaped needlessly, or a character written in a way the rules do
// not give for it, fails as surely as a lost byte.
//
// Which characters are printable is the caller's to say: the tests pass
// platform::IsPrintable, which unicode_icu_test.cc checks against ICU.

#ifndef TESTING_QUOTED_FORM_H_
#define TESTING_QUOTED_FORM_H_

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using IsPrintableFunction = bool (*)(char32_t);

// What is wrong with `quoted` as the quoted form of `text`, or the empty string
// when it is exactly that form: QuotedFormError("a\tb", "\"a\\tb\"", ...) is "".
std::string QuotedFormError(std::string_view text, std::string_view quoted,
                            IsPrintableFunction is_printable);

// The same for the list form of strings: "[", each quoted, one space apart, "]".
std::string QuotedListFormError(const std::vector<std::string_view>& strings,
                                std::string_view output, IsPrintableFunction is_printable);

struct ReadBack {
  std::vector<std::string> strings;
  std::string error;  // empty when the whole text is a list form
};

// Reads a list form into the strings it stands for, checking what can be
// checked without knowing which characters are printable.
ReadBack ReadQuotedList(std::string_view output);

}  // namespace testing_support

#endif  // TESTING_QUOTED_FORM_H_
