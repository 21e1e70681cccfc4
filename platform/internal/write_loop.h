// File: platform/internal/write_loop.h
//
// The loop behind every write of console.h, apart from the system calls that
// it makes, so that it is built and tested on every platform: each console
// file passes it a function that makes one call of its system's write.

#ifndef PLATFORM_INTERNAL_WRITE_LOOP_H_
#define PLATFORM_INTERNAL_WRITE_LOOP_H_

#include <cstddef>

namespace platform::internal {

// What one call of a system's write did, or what a whole loop of them did.
struct WriteProgress {
  std::size_t taken;  // units handed over, at most as many as were offered
  int error;          // the system's error number if the call failed, else 0
};

// Offers units to write_some(const Unit* units, std::size_t count), which
// returns a WriteProgress, until every unit is taken: a short write is
// continued with the units that remain. The loop stops at the first call that
// fails, and at a call that takes nothing without naming an error, since
// offering the same units again could go on for ever; that one is reported
// with silent_error. Returns the units taken, with 0 or the error that
// stopped it.
template <typename Unit, typename WriteSome>
WriteProgress WriteAllUnits(const Unit* units, std::size_t count, int silent_error,
                            WriteSome&& write_some) {
  std::size_t done = 0;
  while (done < count) {
    const WriteProgress call = write_some(units + done, count - done);
    done += call.taken;
    if (call.error != 0) return {done, call.error};
    if (call.taken == 0) return {done, silent_error};
  }
  return {done, 0};
}

}  // namespace platform::internal

#endif  // PLATFORM_INTERNAL_WRITE_LOOP_H_
