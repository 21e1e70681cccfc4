/*
 * Checks the text a format expands to, through AppendFormatted so that nothing is written to
 * standard output.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/buffer.h"

namespace platform {
namespace {

std::string Formatted(Format format, StringSlice argument) {
  // Smaller than some expected lines (the first takes 30 bytes), so growth past the inline size is
  // covered too.
  InlineBuffer<16> out;
  AppendFormatted(format, argument, out);
  return std::string(out.View());
}

TEST(FormatTest, PlaceholderTakesTheQuotedList) {
  std::vector<String> files = {"Makefile", "main.go"};
  const StringSlice slice = SliceOf(files);
  EXPECT_EQ(Formatted("Files: %q\n", slice), "Files: [\"Makefile\" \"main.go\"]\n");
  EXPECT_EQ(Formatted("%q", slice), "[\"Makefile\" \"main.go\"]");
  EXPECT_EQ(Formatted("%q", StringSlice{}), "[]");
}

TEST(FormatTest, OtherBytesStandAsTheyAre) {
  // Backslashes mean nothing to the formatting; "%%" is one percent sign.
  EXPECT_EQ(Formatted("100%% \\n %q\t\xd0\x96", StringSlice{}), "100% \\n []\t\xd0\x96");
}

TEST(FormatTest, TheLineReflectsTheArrayAtTheTimeOfTheCall) {
  std::vector<String> files = {"b", "a"};
  // The slice refers to the vector's elements instead of copying them, so the swap below shows
  // through it without a new slice.
  const StringSlice slice = SliceOf(files);
  const std::string before = Formatted("%q", slice);
  std::swap(files[0], files[1]);
  EXPECT_EQ(before, R"(["b" "a"])");
  EXPECT_EQ(Formatted("%q", slice), R"(["a" "b"])");
}

}  // namespace
}  // namespace platform
