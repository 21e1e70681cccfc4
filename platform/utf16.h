// File: platform/utf16.h
//
// UTF-8 to UTF-16 conversion for the Windows console's wide-character
// interface. It does not call the operating system, so it is built and tested
// everywhere.

#ifndef PLATFORM_UTF16_H_
#define PLATFORM_UTF16_H_

#include <string>
#include <string_view>

namespace platform {

// Each byte that is not valid UTF-8 becomes U+FFFD; code points above U+FFFF
// become surrogate pairs: Utf8ToUtf16("\xf0\x90\x90\xb7") is u"\xd801\xdc37".
std::u16string Utf8ToUtf16(std::string_view utf8);

}  // namespace platform

#endif  // PLATFORM_UTF16_H_
