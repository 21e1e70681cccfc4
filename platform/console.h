// File: platform/console.h
//
// Writing to the process's standard output and standard error. Each call asks
// for all its bytes to be written: a short write is continued until every byte
// has gone or the stream fails, and the result says how it went; callers are
// free to ignore it. On Windows, when the stream is a console, the text goes to the
// console's wide-character interface so that it shows whatever the console's
// code page is; everywhere else the UTF-8 bytes are written unchanged. No
// carriage return is ever added.

#ifndef PLATFORM_CONSOLE_H_
#define PLATFORM_CONSOLE_H_

#include <cstddef>
#include <string_view>

#include "platform/types.h"

namespace platform {

// Up to this many bytes go to the stream in one system call, where the stream
// takes them: Printf builds its lines in a buffer of this size, and the
// Windows console path converts this much text to UTF-16 at a time.
inline constexpr std::size_t kWholeWriteBytes = 512;

struct WriteResult {
  // Bytes of the UTF-8 input handed over. To a Windows console, text goes as
  // UTF-16 in pieces, and a byte counts only once the whole piece holding it
  // has gone, so after a failure this may be fewer than were shown.
  Int written;
  // 0 when the write succeeded, which hands over every byte. Otherwise the
  // system's number for what stopped it, never 0: an errno value on POSIX, a
  // GetLastError() code on Windows. A call that takes nothing without naming
  // an error ends the write too, reported as EIO or ERROR_WRITE_FAULT.
  int error;
};

WriteResult WriteStdout(std::string_view bytes);
WriteResult WriteStderr(std::string_view bytes);

}  // namespace platform

#endif  // PLATFORM_CONSOLE_H_
