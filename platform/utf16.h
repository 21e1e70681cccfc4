// File: platform/utf16.h
//
// UTF-8 to UTF-16 conversion for the Windows console's wide-character
// interface, in pieces of bounded size held on the stack, so that writing a
// line of any length takes no heap. It does not call the operating system, so
// it is built and tested everywhere.
//
//   Utf8ToUtf16Chunks("\xf0\x90\x90\xb7", emit)  // emit(u"\xd801\xdc37")

#ifndef PLATFORM_UTF16_H_
#define PLATFORM_UTF16_H_

#include <cstddef>
#include <string_view>

#include "platform/internal/utf16_chunk.h"
#include "platform/types.h"
#include "platform/utf8.h"

namespace platform {

// Converts utf8 to UTF-16 and calls emit(std::u16string_view chunk), which
// returns whether to go on, for each piece of at most kUtf16ChunkUnits units,
// in order. Each byte that is not valid UTF-8 becomes U+FFFD; a code point
// above U+FFFF becomes a surrogate pair, and the two never go in different
// pieces. Once emit returns false no further piece follows. Returns how many
// bytes of utf8 went, as whole characters, into pieces that emit accepted.
template <typename Emit>
std::size_t Utf8ToUtf16Chunks(String utf8, Emit&& emit) {
  internal::Utf16Chunk chunk;
  WalkUtf8(
      utf8,
      [&](String ascii) {
        while (!ascii.empty() && !chunk.Refused()) {
          if (chunk.Room() == 0) chunk.Flush(emit);
          const std::size_t count = ascii.size() < chunk.Room() ? ascii.size() : chunk.Room();
          chunk.PutAscii(String(ascii.data(), count));
          ascii.remove_prefix(count);
        }
      },
      [&](Utf8Step step, String) {
        if (chunk.Refused()) return;
        const char32_t c = step.code_point == kInvalidUtf8 ? U'\uFFFD' : step.code_point;
        if (chunk.Room() < (c < 0x10000 ? 1u : 2u)) chunk.Flush(emit);
        chunk.Put(c, static_cast<std::size_t>(step.size));
      });
  chunk.Flush(emit);
  return chunk.AcceptedBytes();
}

}  // namespace platform

#endif  // PLATFORM_UTF16_H_
