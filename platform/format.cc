/*
 * Expands a checked format from left to right, copying the text between placeholders, and builds
 * the whole line in memory before the single write.
 */
#include "platform/format.h"

#include "platform/buffer.h"
#include "platform/quote.h"

namespace platform {

void AppendFormatted(Format format, StringSlice argument, ByteBuffer& out) {
  String text = format.Text();
  while (!text.empty()) {
    const std::size_t percent = text.find('%');
    if (percent == String::npos) {
      out.Append(text);
      return;
    }
    out.Append(String(text.data(), percent));
    // The format was checked when it was compiled: '%' starts "%q" or "%%".
    if (text[percent + 1] == 'q') {
      AppendQuotedList(argument, out);
    } else {
      out.Append('%');
    }
    // Both bytes of the pair go: for "100%% %q" percent is 3, so five bytes are dropped.
    text.remove_prefix(percent + 2);
  }
}

WriteResult Printf(Format format, StringSlice argument) {
  LineBuffer line;
  AppendFormatted(format, argument, line);
  return WriteStdout(line.View());
}

}  // namespace platform
