// File: platform/sort_test.cc
//
// Tests of Sort through a fake that checks every position it is passed and
// counts the calls, and of SortStrings on the byte-wise order. The comparison
// counts checked here are properties of the algorithm (linear on presorted
// input, never quadratic), not timings.

#include "platform/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/slice.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

// Ints behind the sort contract. Only the first length values are viewed; the
// values past them stand for the rest of a capacity, which Sort must leave
// alone. A position outside 0 to length - 1 fails the test. Neither copyable
// nor movable, so Sort can only work through the reference it is given.
class CheckedInts {
 public:
  using Order = std::function<bool(int, int)>;

  CheckedInts(std::vector<int>& values, Int length, Order less = std::less<int>())
      : values_(values), length_(length), less_(std::move(less)) {}
  CheckedInts(const CheckedInts&) = delete;
  CheckedInts& operator=(const CheckedInts&) = delete;

  Int Len() {
    if (less_calls_ + swap_calls_ > 0) ADD_FAILURE() << "Len called after Less or Swap";
    ++len_calls_;
    return length_;
  }

  bool Less(Int i, Int j) {
    ++less_calls_;
    CheckRange("Less", i);
    CheckRange("Less", j);
    return less_(At(i), At(j));
  }

  void Swap(Int i, Int j) {
    ++swap_calls_;
    CheckRange("Swap", i);
    CheckRange("Swap", j);
    std::swap(At(i), At(j));
  }

  long long len_calls() const { return len_calls_; }
  long long less_calls() const { return less_calls_; }
  long long swap_calls() const { return swap_calls_; }

 private:
  // Throws after reporting, so that a sort gone astray can neither reach past
  // the vector nor go on scanning.
  void CheckRange(const char* operation, Int position) const {
    if (position >= 0 && position < length_) return;
    ADD_FAILURE() << operation << " passed position " << position << ", outside 0.." << length_ - 1;
    throw std::out_of_range("position outside the data");
  }

  int& At(Int position) { return values_[static_cast<std::size_t>(position)]; }

  std::vector<int>& values_;
  const Int length_;
  const Order less_;
  long long len_calls_ = 0;
  long long less_calls_ = 0;
  long long swap_calls_ = 0;
};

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

// Input shapes. Each makes n values; the fixed seeds keep failures repeatable.

std::vector<int> Sorted(Int n) {
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>(i));
  return values;
}

std::vector<int> Reversed(Int n) {
  std::vector<int> values = Sorted(n);
  std::reverse(values.begin(), values.end());
  return values;
}

std::vector<int> AllEqual(Int n) { return std::vector<int>(static_cast<std::size_t>(n), 7); }

std::vector<int> RandomBelow(Int n, unsigned bound, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>(random() % bound));
  return values;
}

std::vector<int> Random(Int n) { return RandomBelow(n, 1000000, 1); }

std::vector<int> FewDistinct(Int n) { return RandomBelow(n, 4, 2); }

std::vector<int> OrganPipe(Int n) {
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>(std::min(i, n - 1 - i)));
  return values;
}

std::vector<int> Sawtooth(Int n) {
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>(i % 37));
  return values;
}

// Sorted, and all repeats after the first: a descending check gives up at
// once, leaving the repeats to the partitioning.
std::vector<int> AllEqualButASmallerFirst(Int n) {
  std::vector<int> values = AllEqual(n);
  if (n > 0) values.front() = 0;
  return values;
}

// Non-increasing but not strictly: the equal neighbours must not stop the
// reversal of a descending input from being correct.
std::vector<int> DescendingWithRepeats(Int n) {
  std::vector<int> values;
  for (Int i = 0; i < n; ++i) values.push_back(static_cast<int>((n - i) / 3));
  return values;
}

// Descending until the very last element, which is the largest.
std::vector<int> ReversedButLast(Int n) {
  std::vector<int> values = Reversed(n);
  if (n > 0) values.back() = static_cast<int>(n);
  return values;
}

// Musser's sequence that drives a quicksort taking the median of the first,
// middle and last elements into quadratic time. n is taken as even.
std::vector<int> MedianOfThreeKiller(Int n) {
  const Int half = n / 2;
  std::vector<int> values(static_cast<std::size_t>(2 * half));
  for (Int i = 1; i <= half; ++i) {
    if (i % 2 == 1) {
      values[static_cast<std::size_t>(i - 1)] = static_cast<int>(i);
      values[static_cast<std::size_t>(i)] = static_cast<int>(half + i);
    }
    values[static_cast<std::size_t>(half + i - 1)] = static_cast<int>(2 * i);
  }
  return values;
}

// Ten descending runs, each above the one before: a partition then often
// moves nothing while the two sides are still far from sorted, which an
// insertion sort without its step limit would take quadratic time over.
std::vector<int> TenDescendingRuns(Int n) {
  std::vector<int> values = Sorted(n);
  const Int run = std::max(Int{1}, n / 10);
  for (Int start = 0; start < n; start += run) {
    std::reverse(values.begin() + start, values.begin() + std::min(n, start + run));
  }
  return values;
}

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
  Sort(data);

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
    const unsigned bound = run % 3 == 0 ? 2 : (run % 3 == 1 ? 10 : 100000);
    std::vector<int> values = RandomBelow(length, bound, static_cast<unsigned>(run));
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    CheckedInts data(values, length);
    Sort(data);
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
                {"all equal but a smaller first", AllEqualButASmallerFirst}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<int> values = c.make(kLength);
    CheckedInts data(values, kLength);
    Sort(data);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_LE(data.less_calls(), 3 * kLength);
    EXPECT_LE(data.swap_calls(), kLength);
  }
}

// McIlroy's adversary: the values are not fixed in advance but settled one by
// one as the comparisons go, always so as to make the pivot in play as bad as
// possible. Every answer stays consistent with the final values, so the result
// can still be checked; any quicksort without a fallback goes quadratic.
class LazyAdversary {
 public:
  explicit LazyAdversary(int n) : value_(static_cast<std::size_t>(n), n), gas_(n) {}

  bool Less(int x, int y) {
    if (IsGas(x) && IsGas(y)) Settle(x == candidate_ ? x : y);
    if (IsGas(x)) {
      candidate_ = x;
    } else if (IsGas(y)) {
      candidate_ = y;
    }
    return Value(x) < Value(y);
  }

  int Value(int x) const { return value_[static_cast<std::size_t>(x)]; }

 private:
  bool IsGas(int x) const { return Value(x) == gas_; }
  void Settle(int x) { value_[static_cast<std::size_t>(x)] = settled_++; }

  std::vector<int> value_;
  const int gas_;
  int settled_ = 0;
  int candidate_ = 0;
};

double NLog2N(Int n) {
  const double length = static_cast<double>(n);
  return length * std::log2(length);
}

TEST(SortTest, AdversarialInputsTakeAtMostNLogN) {
  constexpr int kLength = 10000;
  const double bound = 4 * NLog2N(kLength);
  {
    SCOPED_TRACE("lazy adversary");
    LazyAdversary adversary(kLength);
    std::vector<int> items = Sorted(kLength);
    CheckedInts data(items, kLength, [&](int x, int y) { return adversary.Less(x, y); });
    Sort(data);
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
    Sort(data);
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
      Sort(data);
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
  const StringSlice slice{storage.data(), 20, 24};
  SortStrings(slice);
  const std::vector<String> expected = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l",
                                        "m", "n", "o", "p", "q", "r", "s", "t", "3", "2", "1", ""};
  EXPECT_EQ(storage, expected);
  EXPECT_EQ(slice.start, storage.data());
  EXPECT_EQ(slice.length, 20);
  EXPECT_EQ(slice.capacity, 24);
}

}  // namespace
}  // namespace platform
