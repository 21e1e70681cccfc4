// File: platform/startup_posix.cc
//
// Process start-up on POSIX systems, run before main. It is linked into the
// executable as an object of its own so that the linker cannot drop it.

#include <csignal>

namespace {

// Two signals would kill the program for a failed write: SIGPIPE when the
// reader of a pipe has gone, SIGXFSZ when a file meets the size limit
// (RLIMIT_FSIZE). Ignored, they leave the write to fail with EPIPE or EFBIG,
// and that failure is ignored like any other.
const bool kWriteSignalsIgnored = [] {
  struct sigaction action = {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  // Both are set whatever becomes of the other.
  const bool pipe_ignored = sigaction(SIGPIPE, &action, nullptr) == 0;
  const bool size_ignored = sigaction(SIGXFSZ, &action, nullptr) == 0;
  return pipe_ignored && size_ignored;
}();

}  // namespace
