// File: testing/hex.h
//
// Code points and bytes as failure messages show them.

#ifndef TESTING_HEX_H_
#define TESTING_HEX_H_

#include <string>
#include <string_view>

namespace testing_support {

// "U+" and at least four upper-case hex digits: Hex(0x41) is "U+0041",
// Hex(0x10FFFF) is "U+10FFFF". Values past the code space print the same way.
std::string Hex(char32_t value);

// Each byte as two lower-case hex digits, one space apart: "f0 28".
std::string HexBytes(std::string_view bytes);

}  // namespace testing_support

#endif  // TESTING_HEX_H_
