#include "platform/runtime_error.h"

#include <cstdlib>

#include "platform/buffer.h"
#include "platform/console.h"

namespace platform {
namespace {

void AppendDecimal(Int value, ByteBuffer& out) {
  // Work in the unsigned type so that the most negative value has a magnitude.
  auto magnitude = static_cast<std::size_t>(value);
  if (value < 0) {
    out.Append('-');
    magnitude = 0 - magnitude;
  }
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) out.Append(digits[--count]);
}

}  // namespace

void IndexOutOfRange(Int index, Int length) {
  InlineBuffer<96> message;
  message.Append("run-time error: index ");
  AppendDecimal(index, message);
  message.Append(" out of range for length ");
  AppendDecimal(length, message);
  message.Append('\n');
  WriteStderr(message.View());
  // No clean-up runs: the broken contract means nothing that follows can be trusted.
  std::_Exit(kRuntimeErrorExitStatus);
}

}  // namespace platform
