#include <unistd.h>

#include <cerrno>

#include "platform/console.h"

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
      return {static_cast<Int>(done), std::error_code(errno, std::generic_category())};
    }
    done += static_cast<std::size_t>(n);
  }
  return {static_cast<Int>(done), {}};
}

}  // namespace

WriteResult WriteStdout(std::string_view bytes) { return WriteAll(STDOUT_FILENO, bytes); }
WriteResult WriteStderr(std::string_view bytes) { return WriteAll(STDERR_FILENO, bytes); }

}  // namespace platform
