// File: platform/runtime_error.h
//
// The run-time error that ends the program when a broken contract is caught,
// such as an index out of range. It writes one line on standard error and ends
// the process at once with exit status kRuntimeErrorExitStatus.

#ifndef PLATFORM_RUNTIME_ERROR_H_
#define PLATFORM_RUNTIME_ERROR_H_

#include "platform/types.h"

namespace platform {

inline constexpr int kRuntimeErrorExitStatus = 2;

// Example line: "run-time error: index 5 out of range for length 5".
[[noreturn]] void IndexOutOfRange(Int index, Int length);

}  // namespace platform

#endif  // PLATFORM_RUNTIME_ERROR_H_
