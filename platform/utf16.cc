#include "platform/utf16.h"

#include "platform/utf8.h"

namespace platform {

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string wide;
  wide.reserve(utf8.size());
  const auto put = [&](char32_t c) {
    if (c < 0x10000) {
      wide.push_back(static_cast<char16_t>(c));
    } else {
      wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  };
  WalkUtf8(
      utf8,
      [&](String ascii) {
        for (const char byte : ascii) put(static_cast<unsigned char>(byte));
      },
      [&](Utf8Step step, String) {
        put(step.code_point == kInvalidUtf8 ? U'\uFFFD' : step.code_point);
      });
  return wide;
}

}  // namespace platform
