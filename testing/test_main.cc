// File: testing/test_main.cc
//
// The main of every unit test executable.

#include <gtest/gtest.h>

#include "testing/error_dialogs.h"

int main(int argc, char** argv) {
  // A failing test must end its process, never wait on a dialog (under Wine as
  // on Windows).
  testing_support::DisableErrorDialogs();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
