// File: platform/startup_posix.cc
//
// Process start-up on POSIX systems, run before main. It is linked into the
// executable as an object of its own so that the linker cannot drop it.

#include <csignal>

namespace {

// A reader that has gone away must not kill the program: a write to a closed
// pipe then fails with EPIPE, and that failure is ignored like any other.
const bool kBrokenPipeIgnored = [] {
  struct sigaction action = {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  return sigaction(SIGPIPE, &action, nullptr) == 0;
}();

}  // namespace
