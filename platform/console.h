// File: platform/console.h
//
// Writing to the process's standard output and standard error. Each call hands
// its bytes over in one piece and says how it went; callers are free to ignore
// the result. On Windows, when the stream is a console, the text goes to the
// console's wide-character interface so that it shows whatever the console's
// code page is; everywhere else the UTF-8 bytes are written unchanged. No
// carriage return is ever added.

#ifndef PLATFORM_CONSOLE_H_
#define PLATFORM_CONSOLE_H_

#include <string_view>
#include <system_error>

#include "platform/types.h"

namespace platform {

struct WriteResult {
  Int written;            // bytes of the UTF-8 input handed over
  std::error_code error;  // empty when every byte was handed over
};

WriteResult WriteStdout(std::string_view bytes);
WriteResult WriteStderr(std::string_view bytes);

}  // namespace platform

#endif  // PLATFORM_CONSOLE_H_
