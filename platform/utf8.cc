/*
 * Decodes the one sequence at the front of a string and encodes one code point, keeping no state
 * between calls. The decoder takes the length and the second byte's range from the lead byte
 * before it reads further, and any failure returns the same kInvalid. The encoder checks nothing
 * and relies on its caller for a valid code point.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

constexpr Utf8Step kInvalid{kInvalidUtf8, 1};

}  // namespace

Utf8Step DecodeUtf8(String bytes) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return {lead, 1};

  // The lead byte gives the length and the range allowed for the second byte;
  // the narrowed ranges after E0, ED, F0 and F4 exclude overlong forms,
  // surrogates and code points above U+10FFFF.
  int size;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t code_point;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    code_point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    code_point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Continuation bytes, C0 and C1, which could only start overlong forms, and F5 to FF.
    return kInvalid;
  }
  // Must come before at(1) and later reads, which would run past the end of a truncated sequence.
  if (bytes.size() < static_cast<std::size_t>(size)) return kInvalid;
  if (at(1) < low || at(1) > high) return kInvalid;
  for (int i = 1; i < size; ++i) {
    if (!IsContinuation(at(static_cast<std::size_t>(i)))) return kInvalid;
    // For D0 96 the lead leaves 0x10, and (0x10 << 6) | 0x16 is U+0416.
    code_point = (code_point << 6) | (at(static_cast<std::size_t>(i)) & 0x3F);
  }
  return {code_point, size};
}

void AppendUtf8(char32_t code_point, ByteBuffer& out) {
  const auto put = [&](char32_t bits) { out.Append(static_cast<char>(bits)); };
  if (code_point < 0x80) {
    put(code_point);
  } else if (code_point < 0x800) {
    put(0xC0 | (code_point >> 6));
    put(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    put(0xE0 | (code_point >> 12));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  } else {
    put(0xF0 | (code_point >> 18));
    put(0x80 | ((code_point >> 12) & 0x3F));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  }
}

}  // namespace platform
