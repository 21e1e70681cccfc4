// File: platform/sort_test.cc
//
// Tests of Sort through testing/checked_sequence.h, a fake that checks every
// call it is passed and counts them, on the input shapes of
// testing/sort_shapes.h, and of SortStrings on the byte-wise order. The
// comparison counts checked here are properties of the algorithm (linear on
// presorted input, never quadratic), not timings.

#include "platform/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/slice.h"
#include "testing/checked_sequence.h"
#include "testing/sort_shapes.h"

namespace platform {
namespace {

using namespace std::string_view_literals;
using testing_support::AllEqual;
using testing_support::DescendingWithRepeats;
using testing_support::McIlroyAdversary;
using testing_support::MedianOfThreeKiller;
using testing_support::OrganPipe;
using testing_support::RandomBelow;
using testing_support::RepeatsAfterASmallerFirst;
using testing_support::Reversed;
using testing_support::ReversedButLast;
using testing_support::Sawtooth;
using testing_support::Sorted;
using testing_support::TenDescendingRuns;
using CheckedInts = testing_support::CheckedSequence<int>;

// The contract is met by const member functions as well, since Sort calls them
// on a non-const lvalue; a const object with non-const members does not meet it.
struct ConstMembers {
  Int Len() const { return 0; }
  bool Less(Int, Int) const { return false; }
  void Swap(Int, Int) const {}
};
struct NoSwap {
  Int Len() const { return 0; }
  bool Less(Int, Int) const { return false; }
};
static_assert(SortContract<CheckedInts>);
static_assert(SortContract<ConstMembers>);
static_assert(!SortContract<const CheckedInts>);
static_assert(!SortContract<NoSwap>);

// The shapes of testing/sort_shapes.h, at the seeds these tests use.
std::vector<int> Random(Int n) { return RandomBelow(n, 1000000, 1); }
std::vector<int> FewDistinct(Int n) { return RandomBelow(n, 4, 2); }

struct Shape {
  const char* name;
  Int length;
  std::vector<int> (*make)(Int n);
};

// Lengths around the insertion sort (12) and ninther (128) thresholds are
// there on purpose.
const Shape kShapes[] = {
    {"Empty", 0, Random},
    {"One", 1, Random},
    {"TwoInOrder", 2, Sorted},
    {"TwoReversed", 2, Reversed},
    {"ElevenRandom", 11, Random},
    {"TwelveRandom", 12, Random},
    {"ThirteenFewDistinct", 13, FewDistinct},
    {"RandomAtNintherThreshold", 129, Random},
    {"Random", 5000, Random},
    {"Sorted", 1000, Sorted},
    {"Reversed", 1000, Reversed},
    {"AllEqual", 1000, AllEqual},
    {"FewDistinct", 1000, FewDistinct},
    {"OrganPipe", 1000, OrganPipe},
    {"Sawtooth", 1000, Sawtooth},
    {"DescendingWithRepeats", 1000, DescendingWithRepeats},
    {"ReversedButLast", 1000, ReversedButLast},
    {"MedianOfThreeKiller", 1000, MedianOfThreeKiller},
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class SortShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(SortShapeTest, OrdersAPermutationAndLeavesTheTailAlone) {
  const Shape& shape = GetParam();
  std::vector<int> values = shape.make(shape.length);
  std::vector<int> expected = values;
  std::sort(expected.begin(), expected.end());
  // Values past the viewed length, small enough that sorting them in would
  // move them to the front.
  const std::vector<int> tail = {-3, -2, -1};
  values.insert(values.end(), tail.begin(), tail.end());

  CheckedInts data(values, shape.length);
  ASSERT_NO_THROW(Sort(data));

  const auto viewed_end = values.begin() + shape.length;
  EXPECT_TRUE(std::is_sorted(values.begin(), viewed_end));
  EXPECT_TRUE(std::equal(values.begin(), viewed_end, expected.begin(), expected.end()));
  EXPECT_TRUE(std::equal(viewed_end, values.end(), tail.begin(), tail.end()));
  EXPECT_EQ(data.len_calls(), 1);
  if (shape.length < 2) {
    EXPECT_EQ(data.less_calls(), 0);
    EXPECT_EQ(data.swap_calls(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SortShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::string(info.param.name);
                         });

// Many lengths and value ranges, so that partitions of every small size, with
// and without repeats, come out in some run.
TEST(SortTest, RandomLengthsAndValueRanges) {
  std::mt19937 random(3);
  for (int run = 0; run < 2000; ++run) {
    const Int length = static_cast<Int>(random() % 300);
    const int bound = run % 3 == 0 ? 2 : (run % 3 == 1 ? 10 : 100000);
    std::vector<int> values = RandomBelow(length, bound, static_cast<unsigned>(run));
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    CheckedInts data(values, length);
    ASSERT_NO_THROW(Sort(data));
    ASSERT_EQ(values, expected) << "run " << run << ", length " << length;
  }
}

TEST(SortTest, LinearOnPresortedInput) {
  constexpr Int kLength = 10000;
  const struct {
    const char* name;
    std::vector<int> (*make)(Int n);
  } kCases[] = {{"sorted", Sorted},
                {"reversed", Reversed},
                {"all equal", AllEqual},
                {"repeats after a smaller first", RepeatsAfterASmallerFirst}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<int> values = c.make(kLength);
    CheckedInts data(values, kLength);
    ASSERT_NO_THROW(Sort(data));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_LE(data.less_calls(), 3 * kLength);
    EXPECT_LE(data.swap_calls(), kLength);
  }
}

double NLog2N(Int n) {
  const double length = static_cast<double>(n);
  return length * std::log2(length);
}

TEST(SortTest, AdversarialInputsTakeAtMostNLogN) {
  constexpr int kLength = 10000;
  const double bound = 4 * NLog2N(kLength);
  {
    SCOPED_TRACE("McIlroy's adversary");
    McIlroyAdversary adversary(kLength);
    std::vector<int> items = Sorted(kLength);
    CheckedInts data(items, kLength, [&](int x, int y) { return adversary.Less(x, y); });
    ASSERT_NO_THROW(Sort(data));
    EXPECT_LE(static_cast<double>(data.less_calls()), bound);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [&](int x, int y) {
      return adversary.Value(x) < adversary.Value(y);
    }));
  }
  const struct {
    const char* name;
    std::vector<int> (*make)(Int n);
  } kCases[] = {{"median-of-three killer", MedianOfThreeKiller},
                {"ten descending runs", TenDescendingRuns}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<int> values = c.make(kLength);
    CheckedInts data(values, kLength);
    ASSERT_NO_THROW(Sort(data));
    EXPECT_LE(static_cast<double>(data.less_calls()), bound);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  }
}

// A fixed pseudo-random function of n.
unsigned long long Scramble(long long n) {
  auto bits = static_cast<unsigned long long>(n) * 0x9e3779b97f4a7c15;
  return bits ^ (bits >> 29);
}

// Scans that trust a stopping element to exist would run off the range under
// an order that breaks the rules. The resulting order is then arbitrary, but
// Sort must stay in range, end, and only rearrange. Answers that come in long
// runs reach the scans inside a partition, not only its opening ones.
TEST(SortTest, BrokenOrderStaysInRange) {
  const struct {
    const char* name;
    // The answer to the call-th comparison.
    bool (*answer)(long long call);
  } kCases[] = {
      {"always true", [](long long) { return true; }},
      {"coin toss", [](long long call) { return Scramble(call) % 2 == 0; }},
      // Long runs of one answer carry scans from one end of a range past the
      // other.
      {"true but one in 40", [](long long call) { return Scramble(call) % 40 != 0; }},
      {"false but one in 40", [](long long call) { return Scramble(call) % 40 == 0; }},
      {"runs of 700", [](long long call) { return call / 700 % 2 == 0; }},
  };
  for (const auto& c : kCases) {
    for (const Int length : {Int{13}, Int{200}, Int{3000}}) {
      SCOPED_TRACE(testing::Message() << c.name << ", length " << length);
      std::vector<int> values = Random(length);
      const std::vector<int> before = values;
      values.push_back(-1);
      long long calls = 0;
      CheckedInts data(values, length, [&](int, int) { return c.answer(calls++); });
      ASSERT_NO_THROW(Sort(data));
      EXPECT_EQ(values.back(), -1);
      values.pop_back();
      EXPECT_TRUE(std::is_permutation(values.begin(), values.end(), before.begin()));
    }
  }
}

std::vector<String> SortedStrings(std::vector<String> strings) {
  SortStrings(SliceOf(strings));
  return strings;
}

TEST(SortStringsTest, OrdersByUnsignedBytes) {
  const struct {
    const char* name;
    std::vector<String> input;
    std::vector<String> expected;
  } kCases[] = {
      {"capitals before small letters",
       {"Test.conf", "unit.go", "Makefile", "music.go", "main.go"},
       {"Makefile", "Test.conf", "main.go", "music.go", "unit.go"}},
      {"proper prefix first", {"abc", "ab", "abcd", "a"}, {"a", "ab", "abc", "abcd"}},
      // With signed bytes, 0x80 and above would sort before ASCII.
      {"bytes from 0x80 after ASCII",
       {"\xc3\x89", "\x80", "z", "\x7f"},
       {"z", "\x7f", "\x80", "\xc3\x89"}},
      {"embedded NUL",
       {"a\x01"sv, "a\0b"sv, "a"sv, "a\0a"sv},
       {"a"sv, "a\0a"sv, "a\0b"sv, "a\x01"sv}},
      {"empty string first", {"b", "", "a"}, {"", "a", "b"}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SortedStrings(c.input), c.expected) << c.name;
  }
}

// Enough strings to go through partitioning, not just insertion sort, over an
// alphabet that mixes NUL, capitals, small letters and high bytes.
TEST(SortStringsTest, ManyStringsMatchTheStandardOrder) {
  constexpr char kAlphabet[] = {'\0', 'A', 'a', 'b', '\x80', '\xff'};
  std::mt19937 random(5);
  std::vector<std::string> owned;
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    for (auto size = random() % 5; size > 0; --size) text += kAlphabet[random() % 6];
    owned.push_back(text);
  }
  std::vector<String> strings(owned.begin(), owned.end());
  std::vector<String> expected = strings;
  std::sort(expected.begin(), expected.end());
  SortStrings(SliceOf(strings));
  EXPECT_EQ(strings, expected);
}

// Twenty strings in no particular order, then four past the length that would
// sort before all of them.
TEST(SortStringsTest, LeavesTheCapacityPastTheLengthAlone) {
  std::vector<String> storage = {"m", "c", "t", "a", "q", "f", "k", "r", "b", "o", "h", "s",
                                 "e", "l", "p", "d", "n", "g", "j", "i", "3", "2", "1", ""};
  SortStrings(StringSlice{storage.data(), 20, 24});
  const std::vector<String> expected = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",
                                        "m", "n", "o", "p", "q", "r", "s", "t", "3", "2", "1", ""};
  EXPECT_EQ(storage, expected);
}

// The caller's view cannot change: SortStrings takes it by value.
static_assert(std::is_same_v<decltype(SortStrings), void(StringSlice)>);

}  // namespace
}  // namespace platform
