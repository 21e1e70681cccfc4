// File: main_posix_test.cc
//
// What a failed position check leaves behind. The elements live in memory
// shared with the death test's forked child, so the test can see every write
// that the child made before it ended.

#include "main.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <array>

namespace {

using platform::Int;
using platform::String;

constexpr std::array<String, 3> kStart = {"b", "a", "c"};

class SharedStrings : public ::testing::Test {
 protected:
  void SetUp() override {
    void* memory =
        mmap(nullptr, sizeof(kStart), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    strings_ = new (memory) std::array<String, 3>(kStart);
  }
  void TearDown() override { munmap(strings_, sizeof(kStart)); }

  std::array<String, 3>* strings_ = nullptr;
};

using FoldedStringsSharedDeathTest = SharedStrings;

TEST_F(FoldedStringsSharedDeathTest, AFailedCheckChangesNoElement) {
  // Death tests fork here, so the child writes to the shared elements.
  GTEST_FLAG_SET(death_test_style, "fast");
  // Two of three viewed: position 2 has room in the array but not in the view.
  const FoldedStrings folded{platform::StringSlice{strings_->data(), 2, 3}};
  const struct {
    Int i;
    Int j;
  } kCases[] = {{0, 2}, {1, -1}, {2, 0}, {-1, 1}};
  const auto status = ::testing::ExitedWithCode(platform::kRuntimeErrorExitStatus);
  for (const auto& c : kCases) {
    EXPECT_EXIT(folded.Swap(c.i, c.j), status, "out of range") << c.i << ", " << c.j;
    EXPECT_EQ(*strings_, kStart) << "Swap(" << c.i << ", " << c.j << ") wrote";
    EXPECT_EXIT(folded.Less(c.i, c.j), status, "out of range") << c.i << ", " << c.j;
    EXPECT_EQ(*strings_, kStart) << "Less(" << c.i << ", " << c.j << ") wrote";
  }
}

}  // namespace
