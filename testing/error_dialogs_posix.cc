/*
 * Supplies an empty DisableErrorDialogs for systems that open no such dialogs.
 */
#include "testing/error_dialogs.h"

namespace testing_support {

void DisableErrorDialogs() {}

}  // namespace testing_support
