/*
 * Stores characters as UTF-16 units and counts the source bytes beside them; neither function
 * checks for room, so the caller flushes first.
 */
#include "platform/utf16.h"

namespace platform::internal {

void Utf16Chunk::Put(char32_t c, std::size_t from_bytes) {
  if (c < 0x10000) {
    units_[size_++] = static_cast<char16_t>(c);
  } else {
    // U+10437 less 0x10000 is 0x437, giving D801 and DC37.
    units_[size_++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units_[size_++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
  bytes_ += from_bytes;
}

void Utf16Chunk::PutAscii(String ascii) {
  for (const char byte : ascii) units_[size_++] = static_cast<unsigned char>(byte);
  bytes_ += ascii.size();
}

}  // namespace platform::internal
