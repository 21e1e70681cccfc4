// File: testing/error_dialogs.h

#ifndef TESTING_ERROR_DIALOGS_H_
#define TESTING_ERROR_DIALOGS_H_

namespace testing_support {

// Makes a crash or an abort end the process at once instead of opening a
// dialog that waits for a click. Does nothing where there are no such dialogs.
void DisableErrorDialogs();

}  // namespace testing_support

#endif  // TESTING_ERROR_DIALOGS_H_
