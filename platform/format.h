// File: platform/format.h
//
// Formatted output to standard output. A format holds one placeholder, "%q",
// which prints its argument, a list of strings, in quoted form (see quote.h);
// "%%" prints one percent sign and every other byte stands as it is.
// Backslashes have no meaning to the formatting. The whole line is built first
// and handed to standard output in one write.
//
//   platform::Printf("Files: %q\n", files);  // Files: ["a.go" "b.go"]

#ifndef PLATFORM_FORMAT_H_
#define PLATFORM_FORMAT_H_

#include "platform/buffer.h"
#include "platform/console.h"
#include "platform/slice.h"
#include "platform/types.h"

namespace platform {

// A format string checked while the program is compiled: a format without
// exactly one "%q", or with a '%' that starts neither "%q" nor "%%", does not
// compile, and the error names which fault it is.
class Format {
 public:
  consteval Format(const char* text) : text_(text) {  // NOLINT: implicit by design
    int placeholders = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] != '%') continue;
      if (++i == text_.size()) throw "a format ends in a lone '%'; write %% for a percent sign";
      if (text_[i] == 'q') {
        if (++placeholders > 1) throw "a format takes only one %q";
      } else if (text_[i] != '%') {
        throw "a '%' in a format must start %q or %%";
      }
    }
    if (placeholders == 0) throw "a format needs a %q";
  }
  String Text() const { return text_; }

 private:
  String text_;
};

// The buffer in which Printf builds a line: a line up to its inline size
// allocates nothing.
using LineBuffer = InlineBuffer<kWholeWriteBytes>;

// Builds the line and writes it with one call; the result tells how the write
// went and may be ignored.
WriteResult Printf(Format format, StringSlice argument);

// The line that Printf writes, for callers that want the text itself.
void AppendFormatted(Format format, StringSlice argument, ByteBuffer& out);

}  // namespace platform

#endif  // PLATFORM_FORMAT_H_
