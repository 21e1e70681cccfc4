#include "platform/quote.h"

#include <array>

#include "platform/unicode.h"
#include "platform/utf8.h"

namespace platform {
namespace {

void AppendHex(char32_t value, int digits, ByteBuffer& out) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out.Append(kHexDigits[(value >> shift) & 0xF]);
  }
}

// The letter of the short escape for c, or 0 if c has none.
char ShortEscape(char32_t c) {
  switch (c) {
    case U'\a':
      return 'a';
    case U'\b':
      return 'b';
    case U'\f':
      return 'f';
    case U'\n':
      return 'n';
    case U'\r':
      return 'r';
    case U'\t':
      return 't';
    case U'\v':
      return 'v';
    case U'"':
      return '"';
    case U'\\':
      return '\\';
    default:
      return 0;
  }
}

void AppendEscaped(Utf8Step step, String sequence, ByteBuffer& out) {
  const char32_t c = step.code_point;
  if (c == kInvalidUtf8) {
    out.Append("\\x");
    AppendHex(static_cast<unsigned char>(sequence[0]), 2, out);
  } else if (const char letter = ShortEscape(c); letter != 0) {
    out.Append('\\');
    out.Append(letter);
  } else if (c < 0x20) {
    out.Append("\\x");
    AppendHex(c, 2, out);
  } else if (IsPrintable(c)) {
    out.Append(sequence);
  } else if (c <= 0xFFFF) {
    out.Append("\\u");
    AppendHex(c, 4, out);
  } else {
    out.Append("\\U");
    AppendHex(c, 8, out);
  }
}

// Printable ASCII other than the quote and the backslash: most text, copied
// in runs without decoding.
constexpr auto kStandsAsItIs = [] {
  std::array<bool, 256> table{};
  for (std::size_t byte = 0x20; byte < 0x7F; ++byte) table[byte] = true;
  table['"'] = table['\\'] = false;
  return table;
}();

}  // namespace

void AppendQuoted(String text, ByteBuffer& out) {
  out.Append('"');
  WalkUtf8(
      text,
      [&](String ascii) {
        // Most runs need no escape and are copied whole, after a test that
        // does not stop at each byte.
        bool all_stand = true;
        for (const char byte : ascii) all_stand &= kStandsAsItIs[static_cast<unsigned char>(byte)];
        if (all_stand) {
          out.Append(ascii);
          return;
        }
        for (const char byte : ascii) {
          if (kStandsAsItIs[static_cast<unsigned char>(byte)]) {
            out.Append(byte);
          } else {
            // One byte, and a whole character: the quote, the backslash or a
            // control.
            AppendEscaped({static_cast<unsigned char>(byte), 1}, String(&byte, 1), out);
          }
        }
      },
      [&](Utf8Step step, String sequence) { AppendEscaped(step, sequence, out); });
  out.Append('"');
}

void AppendQuotedList(StringSlice list, ByteBuffer& out) {
  out.Append('[');
  for (Int i = 0; i < list.length; ++i) {
    if (i != 0) out.Append(' ');
    AppendQuoted(list[i], out);
  }
  out.Append(']');
}

}  // namespace platform
