/*
 * Checks that copied slices reach the same elements and that indexing is bounded by the length,
 * not by the capacity.
 */
#include "platform/slice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

TEST(SliceTest, CopiesShareTheArray) {
  std::vector<String> strings = {"a", "b", "c"};
  const StringSlice slice = SliceOf(strings);
  EXPECT_EQ(slice.start, strings.data());
  EXPECT_EQ(slice.length, 3);
  EXPECT_EQ(slice.capacity, 3);
  const StringSlice copy = slice;
  // Assignment compiles on a const slice because operator[] is const and returns T&: the view is
  // fixed, its elements are not.
  copy[1] = "changed";
  EXPECT_EQ(slice[1], "changed");
  EXPECT_EQ(strings[1], "changed");
}

using SliceDeathTest = ::testing::Test;

TEST(SliceDeathTest, PositionOutsideTheLengthIsARunTimeError) {
  std::vector<String> strings = {"a", "b", "c", "d", "e"};
  // Three of five viewed: the array has room at 3, but the view does not.
  const StringSlice slice{strings.data(), 3, 5};
  // message is a regular expression matched against standard error; -.* covers the digits of
  // PTRDIFF_MIN, which vary with the width of Int.
  const struct {
    Int position;
    const char* message;
  } kCases[] = {
      {3, "run-time error: index 3 out of range for length 3"},
      {4, "run-time error: index 4 out of range for length 3"},
      {-1, "run-time error: index -1 out of range for length 3"},
      {PTRDIFF_MIN, "run-time error: index -.* out of range for length 3"},
  };
  for (const auto& c : kCases) {
    EXPECT_EXIT(slice[c.position], ::testing::ExitedWithCode(kRuntimeErrorExitStatus), c.message)
        << "position " << c.position;
  }
  // The length check comes first, so the null start is never read.
  EXPECT_EXIT(StringSlice{}[0], ::testing::ExitedWithCode(kRuntimeErrorExitStatus),
              "index 0 out of range for length 0");
}

}  // namespace
}  // namespace platform
