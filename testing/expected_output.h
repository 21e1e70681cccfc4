// File: testing/expected_output.h
//
// What sortdemo writes, from testing/expected_output.txt, the one copy of it.
// testing/CMakeLists.txt turns that file into string literals when the build
// is configured, for C and C++ code that needs the bytes at compile time
// (#include "testing/expected_output_literals.h"); end_to_end_test.py reads
// the file itself. This is the same text for C++ code, line by line.

#ifndef TESTING_EXPECTED_OUTPUT_H_
#define TESTING_EXPECTED_OUTPUT_H_

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Every byte the program writes, in order.
std::string_view ExpectedOutput();

struct ExpectedLine {
  std::string_view text;           // the whole line, its line feed included
  std::vector<std::string> names;  // the list, read back from its quoted form
};

// The three lines: the list as built in, sorted by bytes, sorted without
// regard to letter case.
const std::vector<ExpectedLine>& ExpectedLines();

}  // namespace testing_support

#endif  // TESTING_EXPECTED_OUTPUT_H_
