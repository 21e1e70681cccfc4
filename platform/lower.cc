#include "platform/lower.h"

#include "platform/unicode.h"
#include "platform/utf8.h"

namespace platform {

namespace {

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Each ASCII byte is a whole character, and only A to Z change.
void AppendLowercaseAscii(String ascii, ByteBuffer& out) {
  char* lower = out.Extend(ascii.size());
  for (const char byte : ascii) {
    *lower++ = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : byte;
  }
}

// Appends the lower-case form of the character or invalid byte at the front
// of text, returning how many bytes it took.
std::size_t AppendLowercaseStep(String text, ByteBuffer& out) {
  const Utf8Step step = DecodeUtf8(text);
  const String sequence = text.substr(0, static_cast<std::size_t>(step.size));
  const char32_t lower =
      step.code_point == kInvalidUtf8 ? step.code_point : SimpleLowercase(step.code_point);
  if (lower == step.code_point) {
    out.Append(sequence);
  } else {
    AppendUtf8(lower, out);
  }
  return sequence.size();
}

}  // namespace

void AppendLowercase(String text, ByteBuffer& out) {
  while (!text.empty()) {
    std::size_t run = 0;
    while (run < text.size() && IsAscii(text[run])) ++run;
    if (run == 0) {
      run = AppendLowercaseStep(text, out);
    } else {
      AppendLowercaseAscii(text.substr(0, run), out);
    }
    text.remove_prefix(run);
  }
}

}  // namespace platform
