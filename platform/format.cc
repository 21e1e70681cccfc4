#include "platform/format.h"

#include "platform/buffer.h"
#include "platform/quote.h"

namespace platform {

void AppendFormatted(Format format, StringSlice argument, ByteBuffer& out) {
  const String text = format.Text();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.Append(text[i]);
      continue;
    }
    // The format was checked when it was compiled: '%' starts "%q" or "%%".
    if (text[++i] == 'q') {
      AppendQuotedList(argument, out);
    } else {
      out.Append('%');
    }
  }
}

WriteResult Printf(Format format, StringSlice argument) {
  char storage[512];
  ByteBuffer line(storage);
  AppendFormatted(format, argument, line);
  return WriteStdout(line.View());
}

}  // namespace platform
