#include <windows.h>

#include <cstdlib>

#include "testing/error_dialogs.h"

namespace testing_support {

void DisableErrorDialogs() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
}

}  // namespace testing_support
