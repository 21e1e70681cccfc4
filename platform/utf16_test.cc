#include "platform/utf16.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8ToUtf16Test, ConvertsText) {
  const struct {
    std::string_view utf8;
    std::u16string utf16;
  } kCases[] = {
      {"", u""},
      {"Makefile\n", u"Makefile\n"},
      {"\xd0\xa1\xd0\xbe\xd1\x80\xd1\x82", u"\u0421\u043e\u0440\u0442"},  // Сорт
      {"\xef\xbf\xbf", u"\uffff"},
      {"\xf0\x90\x90\xb7", u"\xd801\xdc37"},  // U+10437 as a surrogate pair
      {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},  // U+10FFFF
      {"\xff", u"\ufffd"},
      {"\xe4\xb8"
       "a",
       u"\ufffd\ufffda"},                       // each byte of a truncated sequence is replaced
      {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},  // an encoded surrogate is not passed through
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << "input of " << c.utf8.size() << " bytes";
  }
}

}  // namespace
}  // namespace platform
