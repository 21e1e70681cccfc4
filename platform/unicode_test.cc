// File: platform/unicode_test.cc
//
// Spot checks of the character-property lookups, chosen where the tables are
// easiest to get wrong: negative and large deltas, the edges of the ASCII fast
// path, the First/Last ranges of UnicodeData.txt, and values past U+10FFFF.
// unicode_icu_test.cc compares every code point with ICU, but only in native
// builds; these run everywhere, including the 32-bit Windows build.

#include "platform/unicode.h"

#include <gtest/gtest.h>

#include "testing/hex.h"
#include "testing/utf8_reference.h"

namespace platform {
namespace {

using testing_support::Hex;

struct LowercaseCase {
  char32_t code_point;
  char32_t lower;
  const char* why;
};

constexpr LowercaseCase kLowercaseCases[] = {
    {0x0041, 0x0061, "first of the ASCII fast path's range"},
    {0x005A, 0x007A, "last of the ASCII fast path's range"},
    {0x0040, 0x0040, "just below 'A'"},
    {0x005B, 0x005B, "just above 'Z'"},
    {0x0049, 0x0069, "I lower-cases to i, without the Turkish dotless rule"},
    {0x0061, 0x0061, "a lower-case letter has no mapping"},
    {0x0037, 0x0037, "a digit has no mapping"},
    {0x00C9, 0x00E9, "Latin-1 letter, positive delta"},
    {0x0130, 0x0069, "capital I with dot above: negative delta, leaves Latin Extended"},
    {0x023A, 0x2C65, "grows from two UTF-8 bytes to three"},
    {0x0410, 0x0430, "Cyrillic"},
    {0x2126, 0x03C9, "Ohm sign lower-cases to Greek omega"},
    {0x212A, 0x006B, "Kelvin sign: large negative delta down to ASCII"},
    {0x10400, 0x10428, "Deseret, beyond the Basic Multilingual Plane"},
    {0x110000, 0x110000, "first value past the code space"},
    {0xFFFFFFFF, 0xFFFFFFFF, "largest value, far past the tables"},
};

TEST(SimpleLowercaseTest, MapsSpotCases) {
  for (const LowercaseCase& c : kLowercaseCases) {
    EXPECT_EQ(Hex(SimpleLowercase(c.code_point)), Hex(c.lower))
        << Hex(c.code_point) << ": " << c.why;
  }
}

// AppendLowercase encodes each mapping as UTF-8 into a buffer sized by the
// 3/2 bound, so a mapping that breaks either would corrupt its output.
TEST(SimpleLowercaseTest, EveryMappingEncodesWithinHalfAgainItsLength) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const char32_t lower = SimpleLowercase(c);
    if (lower == c) continue;
    ASSERT_LE(lower, char32_t{0x10FFFF}) << Hex(c);
    ASSERT_FALSE(lower >= 0xD800 && lower <= 0xDFFF) << Hex(c) << " maps to a surrogate";
    ASSERT_LE(2 * testing_support::EncodeUtf8(lower).size(),
              3 * testing_support::EncodeUtf8(c).size())
        << Hex(c) << " -> " << Hex(lower);
  }
}

struct PrintableCase {
  char32_t code_point;
  bool printable;
  const char* why;
};

constexpr PrintableCase kPrintableCases[] = {
    {0x0020, true, "the space is the one printable separator"},
    {0x0041, true, "Lu"},
    {0x007E, true, "last printable ASCII character (Sm)"},
    {0x0009, false, "tab (Cc)"},
    {0x007F, false, "DEL (Cc)"},
    {0x0085, false, "next line (Cc)"},
    {0x00A0, false, "no-break space (Zs)"},
    {0x0301, true, "combining acute accent (Mn)"},
    {0x0378, false, "unassigned (Cn)"},
    {0x200B, false, "zero width space (Cf)"},
    {0x2028, false, "line separator (Zl)"},
    {0x2029, false, "paragraph separator (Zp)"},
    {0xFEFF, false, "byte order mark (Cf)"},
    {0x3400, true, "First of the CJK Extension A range"},
    {0x4DBF, true, "Last of the CJK Extension A range"},
    {0x4E00, true, "First of the CJK range"},
    {0x9FFF, true, "Last of the CJK range"},
    {0xAC00, true, "First of the Hangul syllable range"},
    {0xD7A3, true, "Last of the Hangul syllable range"},
    {0xD7A4, false, "unassigned, just past the Hangul range"},
    {0xD800, false, "first surrogate (Cs)"},
    {0xDFFF, false, "last surrogate (Cs)"},
    {0xE000, false, "first private use character (Co)"},
    {0xF8FF, false, "last private use character of the BMP (Co)"},
    {0xF900, true, "CJK compatibility ideograph just after private use"},
    {0x1F600, true, "emoji (So)"},
    {0xE0001, false, "language tag (Cf)"},
    {0x10FFFD, false, "last private use character (Co)"},
    {0x10FFFF, false, "noncharacter, unassigned (Cn)"},
    {0x110000, false, "first value past the code space"},
    {0xFFFFFFFF, false, "largest value, far past the tables"},
};

TEST(IsPrintableTest, ClassifiesSpotCases) {
  for (const PrintableCase& c : kPrintableCases) {
    EXPECT_EQ(IsPrintable(c.code_point), c.printable) << Hex(c.code_point) << ": " << c.why;
  }
}

}  // namespace
}  // namespace platform
