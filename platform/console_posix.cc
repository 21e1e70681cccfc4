// File: platform/console_posix.cc
//
// console.h on POSIX systems: the UTF-8 bytes go to the descriptor unchanged.

#include "platform/console.h"

#include <unistd.h>

#include <cerrno>

#include "platform/internal/write_loop.h"

namespace platform {
namespace {

using internal::WriteProgress;

WriteResult WriteAll(int fd, std::string_view bytes) {
  // write() returning 0 for a non-empty request names no error, so EIO stands
  // for it.
  const WriteProgress sent = internal::WriteAllUnits(
      bytes.data(), bytes.size(), EIO, [fd](const char* data, std::size_t count) {
        while (true) {
          const ssize_t n = ::write(fd, data, count);
          if (n >= 0) return WriteProgress{static_cast<std::size_t>(n), 0};
          if (errno != EINTR) return WriteProgress{0, errno};
        }
      });
  return {static_cast<Int>(sent.taken), sent.error};
}

}  // namespace

WriteResult WriteStdout(std::string_view bytes) { return WriteAll(STDOUT_FILENO, bytes); }
WriteResult WriteStderr(std::string_view bytes) { return WriteAll(STDERR_FILENO, bytes); }

}  // namespace platform
