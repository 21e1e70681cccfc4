// File: platform/console_win32.cc
//
// console.h on Windows: UTF-16 to a console, the UTF-8 bytes unchanged to
// anything else.

#include "platform/console.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/internal/write_loop.h"
#include "platform/utf16.h"

namespace platform {
namespace {

using internal::WriteProgress;

// Stands for a call that reports success having written nothing, or failure
// with GetLastError() at 0: either would otherwise pass for success with units
// missing.
constexpr int kSilentError = ERROR_WRITE_FAULT;

// n bytes of UTF-8 never make more than n UTF-16 units, so a line that Printf
// builds without the heap goes to the console in one piece, in one call.
static_assert(kUtf16ChunkUnits >= kWholeWriteBytes);

// Each call takes at most a DWORD's count of units; the loop offers the rest
// again.
template <typename Unit, typename WriteCall>
WriteProgress WriteAll(std::basic_string_view<Unit> units, WriteCall write) {
  return internal::WriteAllUnits(
      units.data(), units.size(), kSilentError, [&](const Unit* data, std::size_t count) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(count, std::numeric_limits<DWORD>::max()));
        DWORD written = 0;
        // A failed call may still have taken some units; they count.
        if (!write(data, chunk, &written)) {
          return WriteProgress{written, static_cast<int>(GetLastError())};
        }
        return WriteProgress{written, 0};
      });
}

// The console takes UTF-16, so the Cyrillic text shows whatever the console's
// code page is. The text is converted a chunk at a time on the stack: a line
// costs no heap, which could fail.
WriteResult WriteConsoleText(HANDLE console, std::string_view bytes) {
  int error = 0;
  const std::size_t done = Utf8ToUtf16Chunks(bytes, [&](std::u16string_view chunk) {
    error = WriteAll(chunk, [&](const char16_t* units, DWORD count, DWORD* written) {
              return WriteConsoleW(console, units, count, written, nullptr);
            }).error;
    return error == 0;
  });
  return {static_cast<Int>(done), error};
}

// Files and pipes get the UTF-8 bytes unchanged; WriteFile knows no text mode,
// so no carriage return is added.
WriteResult WriteBytes(HANDLE file, std::string_view bytes) {
  const WriteProgress sent = WriteAll(bytes, [&](const char* units, DWORD count, DWORD* written) {
    return WriteFile(file, units, count, written, nullptr);
  });
  return {static_cast<Int>(sent.taken), sent.error};
}

WriteResult WriteStandard(DWORD which, std::string_view bytes) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return {0, ERROR_INVALID_HANDLE};
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) return WriteConsoleText(handle, bytes);
  return WriteBytes(handle, bytes);
}

}  // namespace

WriteResult WriteStdout(std::string_view bytes) { return WriteStandard(STD_OUTPUT_HANDLE, bytes); }
WriteResult WriteStderr(std::string_view bytes) { return WriteStandard(STD_ERROR_HANDLE, bytes); }

}  // namespace platform
