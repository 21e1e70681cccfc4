#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/console.h"
#include "platform/utf16.h"

namespace platform {
namespace {

std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

// The console takes UTF-16 in one call, so the Cyrillic text shows whatever the
// console's code page is.
WriteResult WriteConsoleText(HANDLE console, std::string_view bytes) {
  const std::u16string wide = Utf8ToUtf16(bytes);
  std::size_t done = 0;
  while (done < wide.size()) {
    const DWORD chunk = static_cast<DWORD>(
        std::min<std::size_t>(wide.size() - done, std::numeric_limits<DWORD>::max()));
    DWORD written = 0;
    if (!WriteConsoleW(console, wide.data() + done, chunk, &written, nullptr) || written == 0) {
      return {0, LastError()};
    }
    done += written;
  }
  return {static_cast<Int>(bytes.size()), {}};
}

// Files and pipes get the UTF-8 bytes unchanged; WriteFile knows no text mode,
// so no carriage return is added.
WriteResult WriteBytes(HANDLE file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(
        std::min<std::size_t>(bytes.size() - done, std::numeric_limits<DWORD>::max()));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return {static_cast<Int>(done), LastError()};
    }
    done += written;
  }
  return {static_cast<Int>(done), {}};
}

WriteResult WriteStandard(DWORD which, std::string_view bytes) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
    return {0, std::make_error_code(std::errc::bad_file_descriptor)};
  }
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) return WriteConsoleText(handle, bytes);
  return WriteBytes(handle, bytes);
}

}  // namespace

WriteResult WriteStdout(std::string_view bytes) { return WriteStandard(STD_OUTPUT_HANDLE, bytes); }
WriteResult WriteStderr(std::string_view bytes) { return WriteStandard(STD_ERROR_HANDLE, bytes); }

}  // namespace platform
