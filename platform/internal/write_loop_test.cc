/*
 * Runs WriteAllUnits against a scripted write, so that short writes and failures come in a chosen
 * order without a system call. Each case lists the replies to play back, and the test compares the
 * offers recorded as well as the progress returned, since a loop could report the right total
 * after offering the wrong units.
 */
#include "platform/internal/write_loop.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace platform::internal {
namespace {

// Differs from the error numbers in the scripts, so a result carrying it came from the
// silent_error path.
constexpr int kSilent = 1000;
constexpr int kBrokenPipe = 32;

// A system's write that answers each call from a script, recording what it
// was offered. A call past the script fails the test and then fails itself,
// so a loop that does not stop cannot spin.
class ScriptedWrite {
 public:
  ScriptedWrite(std::string_view units, std::vector<WriteProgress> replies)
      : units_(units), replies_(std::move(replies)) {}

  WriteProgress operator()(const char* data, std::size_t count) {
    // The offset is measured from the start of units_, so the loop must be given that same memory;
    // after a short write of 3 out of 10 the next offer is recorded as {3, 7}.
    offers_.push_back({static_cast<std::size_t>(data - units_.data()), count});
    // The offer is already recorded here, so the first call sees a size of 1 and takes reply 0.
    if (offers_.size() > replies_.size()) {
      ADD_FAILURE() << "call " << offers_.size() << " past the script";
      return {0, -1};
    }
    return replies_[offers_.size() - 1];
  }

  struct Offer {
    std::size_t at;
    std::size_t count;
    bool operator==(const Offer&) const = default;
  };
  const std::vector<Offer>& offers() const { return offers_; }

 private:
  std::string_view units_;
  std::vector<WriteProgress> replies_;
  std::vector<Offer> offers_;
};

TEST(WriteAllUnitsTest, GoesOnAfterShortWritesAndStopsAtTheFirstFailure) {
  constexpr std::string_view kUnits = "0123456789";
  using Offer = ScriptedWrite::Offer;
  const struct {
    const char* name;
    std::vector<WriteProgress> replies;
    WriteProgress expected;
    std::vector<Offer> offers;
  } kCases[] = {
      {"all in one call", {{10, 0}}, {10, 0}, {{0, 10}}},
      {"short writes continued where they stopped",
       {{3, 0}, {1, 0}, {6, 0}},
       {10, 0},
       {{0, 10}, {3, 7}, {4, 6}}},
      {"a failure ends the loop", {{4, 0}, {0, kBrokenPipe}}, {4, kBrokenPipe}, {{0, 10}, {4, 6}}},
      {"units taken by the failing call still count",
       {{4, kBrokenPipe}},
       {4, kBrokenPipe},
       {{0, 10}}},
      {"nothing taken and no error: stopped, not offered again", {{0, 0}}, {0, kSilent}, {{0, 10}}},
      {"the same after a short write", {{7, 0}, {0, 0}}, {7, kSilent}, {{0, 10}, {7, 3}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedWrite write(kUnits, c.replies);
    // Passed as an lvalue, so the loop calls this very object and its offers can be read
    // afterwards.
    const WriteProgress result = WriteAllUnits(kUnits.data(), kUnits.size(), kSilent, write);
    EXPECT_EQ(result.taken, c.expected.taken);
    EXPECT_EQ(result.error, c.expected.error);
    EXPECT_EQ(write.offers(), c.offers);
  }
}

TEST(WriteAllUnitsTest, NothingToWriteMakesNoCall) {
  ScriptedWrite write("", {});
  const WriteProgress result = WriteAllUnits("", 0, kSilent, write);
  EXPECT_EQ(result.taken, 0u);
  EXPECT_EQ(result.error, 0);
  EXPECT_TRUE(write.offers().empty());
}

}  // namespace
}  // namespace platform::internal
