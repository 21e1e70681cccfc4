/*
 * Turns numbers and bytes into hex text, four bits to a digit.
 */
#include "testing/hex.h"

namespace testing_support {

std::string Hex(char32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  // Zero still gets four digits: 0x41 yields 1, 4, 0, 0, each put in front.
  for (; value != 0 || digits.size() < 4; value >>= 4) {
    digits.insert(digits.begin(), kDigits[value & 0xF]);
  }
  return "U+" + digits;
}

std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const char byte : bytes) {
    // Where char is signed, a negative byte would index outside kDigits.
    const auto value = static_cast<unsigned char>(byte);
    if (!text.empty()) text += ' ';
    text += kDigits[value >> 4];
    text += kDigits[value & 0xF];
  }
  return text;
}

}  // namespace testing_support
