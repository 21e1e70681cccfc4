#include "platform/lower.h"

#include "platform/unicode.h"
#include "platform/utf8.h"

namespace platform {

void AppendLowercase(String text, ByteBuffer& out) {
  WalkUtf8(
      text,
      [&](String ascii) {
        // Each ASCII byte is a whole character, and only A to Z change.
        char* lower = out.Extend(ascii.size());
        for (const char byte : ascii) {
          *lower++ = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : byte;
        }
      },
      [&](Utf8Step step, String sequence) {
        const char32_t lower =
            step.code_point == kInvalidUtf8 ? step.code_point : SimpleLowercase(step.code_point);
        if (lower == step.code_point) {
          out.Append(sequence);
        } else {
          AppendUtf8(lower, out);
        }
      });
}

}  // namespace platform
