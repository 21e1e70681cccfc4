/*
 * Checks the pairwise operations against fixed cases, and the whole sort against expected,
 * exhaustive and random input. The random test judges the sort by Less itself, so it depends on
 * the table of cases that pins Less down. Several views are shorter than the array behind them, so
 * that use of the length can be told from use of the capacity. Strings here are views, so the
 * bytes they point to must outlive them.
 */
#include "main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "testing/expected_output.h"

namespace {

using platform::Int;
using platform::String;
using platform::StringSlice;

// Takes the vector by value, so the sort reorders a copy and the caller can still compare with its
// own order.
std::vector<String> Sorted(std::vector<String> strings) {
  SortFoldedStrings(platform::SliceOf(strings));
  return strings;
}

// The names of the program's line 0, 1 or 2, as it prints them.
std::vector<String> ExpectedNames(std::size_t line) {
  // The result views these strings rather than copying their bytes, so it is good only while the
  // expected lines stay alive.
  const std::vector<std::string>& names = testing_support::ExpectedLines()[line].names;
  return {names.begin(), names.end()};
}

TEST(SortFoldedStringsTest, OrdersTheBuiltInNames) {
  const std::vector<String> kByteOrder = ExpectedNames(1);
  const std::vector<String> kFolded = ExpectedNames(2);
  EXPECT_EQ(Sorted(kByteOrder), kFolded);

  // The five forms all differ, so every starting order gives the same result.
  std::vector<String> order = kFolded;
  // next_permutation returns false on wrapping round to ascending order, so only a start from
  // there visits all 5! = 120 orders.
  std::sort(order.begin(), order.end());
  do {
    ASSERT_EQ(Sorted(order), kFolded) << "from " << ::testing::PrintToString(order);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(SortFoldedStringsTest, EmptyAndSingleViewsAreLeftAsTheyAre) {
  SortFoldedStrings(StringSlice{});  // null start, nothing to read
  std::vector<String> one = {"Only"};
  EXPECT_EQ(Sorted(one), one);
}

TEST(SortFoldedStringsTest, MovesOnlyViewedElements) {
  std::vector<String> strings = {"b", "C", "a", "B", "A"};
  // Length 3 of capacity 5: "b", "C", "a" are sorted, while "B" and "A" must stay although their
  // forms belong earlier.
  SortFoldedStrings(StringSlice{strings.data(), 3, 5});
  EXPECT_EQ(strings, (std::vector<String>{"a", "b", "C", "B", "A"}));
}

// The caller's view cannot change: SortFoldedStrings takes it by value.
static_assert(std::is_same_v<decltype(SortFoldedStrings), void(StringSlice)>);

TEST(SortFoldedStringsTest, ResultIsOrderedAndAPermutation) {
  const std::vector<String> kAlphabet = {"a", "B", "\xc3\x89", "\xc3\xa9", "_", "\xe2\x84\xaa",
                                         "k", "Z", "\xd0\xaf", "\xff",     "",  "MAIN"};
  // The fixed seed gives the same strings on every run, so a failure can be repeated.
  std::mt19937 random(12345);
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> owned;
    for (int n = static_cast<int>(random() % 40); n > 0; --n) {
      owned.emplace_back(kAlphabet[random() % kAlphabet.size()]);
      owned.back() += kAlphabet[random() % kAlphabet.size()];
    }
    // The views are taken only once owned is complete: its growth can move the strings, and a
    // short string may keep its bytes inside the object, leaving an earlier view dangling.
    std::vector<String> strings(owned.begin(), owned.end());
    const std::vector<String> before = strings;
    const FoldedStrings folded{platform::SliceOf(strings)};
    SortFoldedStrings(folded.strings);
    // Only the reverse order is ruled out, so neighbours with equal forms, such as "ka" and "kA",
    // pass whichever comes first.
    for (Int i = 1; i < folded.Len(); ++i) {
      ASSERT_FALSE(folded.Less(i, i - 1)) << "at " << i;
    }
    ASSERT_TRUE(std::is_permutation(strings.begin(), strings.end(), before.begin(), before.end()));
  }
}

struct LessCase {
  String a;
  String b;
  // Both directions are spelled out because equal forms give false twice, which one flag could not
  // tell from the reverse order.
  bool a_less_b;
  bool b_less_a;
  const char* why;
};

// The punctuation rows fix the direction of folding: "_" (0x5F) lies between "A" (0x41) and "a"
// (0x61), so folding to capitals would reverse them. Some literals are split after a hex escape
// because a following letter such as c or e would be read as another hex digit.
constexpr LessCase kLessCases[] = {
    {"main.go", "Makefile", true, false, "i (0x69) below k (0x6B) at the third letter"},
    {"Makefile", "music.go", true, false, "a below u"},
    {"music.go", "Test.conf", true, false, "m below t, although T is a capital"},
    {"Test.conf", "unit.go", true, false, "t below u"},
    {"Makefile", "makefile", false, false, "equal forms are not less either way"},
    {"MAIN", "main.go", true, false, "a proper prefix of the form sorts first"},
    {"_x", "Ax", true, false, "underscore sorts before a letter compared in its small form"},
    {"[", "a", true, false, "left bracket"},
    {"\\", "B", true, false, "backslash"},
    {"]", "c", true, false, "right bracket"},
    {"^", "D", true, false, "caret"},
    {"`", "e", true, false, "backtick"},
    {"Z", "[", false, true, "z (0x7A) is above the six characters between Z and a"},
    {"zebra",
     "\xc3\x89"
     "clair",
     true, false, "non-ASCII sorts after every ASCII character"},
    {"\xe2\x84\xaa"
     "elvin",
     "kelvin", false, false, "the Kelvin sign folds to k"},
    {"\xc4\xb0stanbul", "istanbul", false, false, "capital I with dot above folds to i"},
    {"\xd0\xaf", "\xd1\x8f", false, false, "Cyrillic capital and small ya"},
    {"", "a", true, false, "the empty string first"},
};

TEST(FoldedStringsTest, LessComparesLowerCaseForms) {
  for (const LessCase& c : kLessCases) {
    std::vector<String> strings = {c.a, c.b};
    const FoldedStrings folded{platform::SliceOf(strings)};
    EXPECT_EQ(folded.Less(0, 1), c.a_less_b) << c.why;
    EXPECT_EQ(folded.Less(1, 0), c.b_less_a) << c.why << " (reversed)";
    EXPECT_FALSE(folded.Less(0, 0)) << c.why << " (same position)";
    EXPECT_EQ(strings, (std::vector<String>{c.a, c.b})) << "Less wrote: " << c.why;
  }
}

TEST(FoldedStringsTest, LenIsTheLengthNotTheCapacity) {
  std::vector<String> strings(5);
  // The outer parentheses keep the commas inside the braces from splitting the macro's argument.
  EXPECT_EQ((FoldedStrings{StringSlice{strings.data(), 3, 5}}.Len()), 3);
  EXPECT_EQ((FoldedStrings{StringSlice{}}.Len()), 0);
}

TEST(FoldedStringsTest, SwapExchangesTwoElementsInTheCallersArray) {
  const std::vector<String> kStart = {"a", "b", "c", "d", "e"};
  std::vector<String> strings = kStart;
  // "e" lies within the capacity but past the length, so it must keep its place throughout.
  const FoldedStrings folded{StringSlice{strings.data(), 4, 5}};

  folded.Swap(2, 2);
  EXPECT_EQ(strings, kStart);

  folded.Swap(0, 3);
  EXPECT_EQ(strings, (std::vector<String>{"d", "b", "c", "a", "e"}));
  folded.Swap(3, 0);
  EXPECT_EQ(strings, kStart) << "a second swap restores the order";

  folded.Swap(1, 3);
  std::vector<String> other = kStart;
  FoldedStrings{StringSlice{other.data(), 4, 5}}.Swap(3, 1);
  EXPECT_EQ(strings, other) << "Swap(i, j) and Swap(j, i) agree";
}

// Swap cannot change the view it swaps through: it is a const member.
static_assert(
    std::is_same_v<decltype(&FoldedStrings::Swap), void (FoldedStrings::*)(Int, Int) const>);

using FoldedStringsDeathTest = ::testing::Test;

TEST(FoldedStringsDeathTest, PositionsOutsideTheLengthEndTheProgram) {
  // Position 4 exists in the array and within the capacity, yet must be refused, as only the
  // length counts.
  std::vector<String> strings = {"b", "a", "c", "unviewed", "unviewed"};
  const FoldedStrings folded{StringSlice{strings.data(), 3, 5}};
  const auto status = ::testing::ExitedWithCode(platform::kRuntimeErrorExitStatus);
  const struct {
    Int i;
    Int j;
    const char* message;
  } kCases[] = {
      {3, 0, "index 3 out of range for length 3"},   {0, 3, "index 3 out of range for length 3"},
      {-1, 0, "index -1 out of range for length 3"}, {0, -1, "index -1 out of range for length 3"},
      {4, 0, "index 4 out of range for length 3"},
  };
  // Each pair has one bad position, on either side, so the expected message does not depend on
  // which is checked first.
  for (const auto& c : kCases) {
    // The call runs in a child process, so its exit leaves this loop free to go on.
    EXPECT_EXIT(folded.Less(c.i, c.j), status, c.message) << c.i << ", " << c.j;
    EXPECT_EXIT(folded.Swap(c.i, c.j), status, c.message) << c.i << ", " << c.j;
  }
  const FoldedStrings empty{StringSlice{}};
  EXPECT_EXIT(empty.Less(0, 0), status, "index 0 out of range for length 0");
  EXPECT_EXIT(empty.Swap(0, 0), status, "index 0 out of range for length 0");
}

}  // namespace
