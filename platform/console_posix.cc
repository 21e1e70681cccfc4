// File: platform/console_posix.cc
//
// console.h on POSIX systems: the UTF-8 bytes go to the descriptor unchanged.

#include "platform/console.h"

// The own header stays first and apart: clang-format does not take console.h
// for this file's header and would sort it in among the rest.
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// A short write is continued, so the caller's one call hands over every byte
// unless the descriptor fails.
WriteResult WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {static_cast<Int>(done), errno};
    }
    done += static_cast<std::size_t>(n);
  }
  return {static_cast<Int>(done), 0};
}

}  // namespace

WriteResult WriteStdout(std::string_view bytes) { return WriteAll(STDOUT_FILENO, bytes); }
WriteResult WriteStderr(std::string_view bytes) { return WriteAll(STDERR_FILENO, bytes); }

}  // namespace platform
