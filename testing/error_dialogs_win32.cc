/*
 * Turns off Windows' own crash and file-error boxes for the whole process.
 */
#include "testing/error_dialogs.h"

#include <windows.h>

namespace testing_support {

void DisableErrorDialogs() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

}  // namespace testing_support
