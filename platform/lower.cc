#include "platform/lower.h"

#include "platform/unicode.h"
#include "platform/utf8.h"

namespace platform {

void AppendLowercase(String text, ByteBuffer& out) {
  ForEachUtf8(text, [&](Utf8Step step, String sequence) {
    if (step.code_point == kInvalidUtf8) {
      out.Append(sequence);
      return;
    }
    const char32_t lower = SimpleLowercase(step.code_point);
    if (lower == step.code_point) {
      out.Append(sequence);
    } else {
      AppendUtf8(lower, out);
    }
  });
}

}  // namespace platform
