#include <windows.h>

#include "testing/error_dialogs.h"

namespace testing_support {

void DisableErrorDialogs() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

}  // namespace testing_support
