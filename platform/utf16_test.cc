/*
 * Checks the conversion through Convert, which records the chunks emitted and the byte count
 * returned, and can refuse one chunk by its number. Joined text, chunk sizes and accepted bytes
 * are compared separately, since chunks split in the wrong place can still join to the right text.
 * Inputs that probe a chunk's edge are built from kUtf16ChunkUnits, so they stay at the edge if
 * that limit changes.
 */
#include "platform/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;

struct Conversion {
  std::vector<std::u16string> chunks;
  // Counts bytes of the UTF-8 input, not UTF-16 units, and leaves out those of a refused chunk.
  std::size_t accepted_bytes;

  std::u16string Joined() const {
    std::u16string all;
    for (const std::u16string& chunk : chunks) all += chunk;
    return all;
  }
  std::vector<std::size_t> Sizes() const {
    std::vector<std::size_t> sizes;
    for (const std::u16string& chunk : chunks) sizes.push_back(chunk.size());
    return sizes;
  }
};

// Converts utf8, keeping every chunk; emit refuses the chunk numbered
// refuse (from 0) and accepts the rest.
Conversion Convert(String utf8, std::size_t refuse = SIZE_MAX) {
  Conversion result;
  result.accepted_bytes = Utf8ToUtf16Chunks(utf8, [&](std::u16string_view chunk) {
    // These two checks run in each test that converts, whatever else it compares.
    EXPECT_FALSE(chunk.empty());
    EXPECT_LE(chunk.size(), kUtf16ChunkUnits);
    result.chunks.emplace_back(chunk);
    // The chunk is stored before the answer is given, so its number is size() - 1 and a refused
    // chunk still appears in chunks. The default SIZE_MAX matches no number, so nothing is
    // refused.
    return result.chunks.size() - 1 != refuse;
  });
  return result;
}

TEST(Utf8ToUtf16ChunksTest, ConvertsText) {
  const struct {
    String utf8;
    std::u16string utf16;
    const char* why;
  } kCases[] = {
      {"Makefile\n", u"Makefile\n", "ASCII"},
      {"\xd0\xa1\xd0\xbe\xd1\x80\xd1\x82", u"\u0421\u043e\u0440\u0442", "Cyrillic"},
      {"\xef\xbf\xbf", u"\uffff", "last code point below the surrogate pairs"},
      {"\xf0\x90\x90\xb7", u"\xd801\xdc37", "U+10437 as a surrogate pair"},
      {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff", "U+10FFFF"},
      {"\xff", u"\ufffd", "an invalid byte"},
      {"\xe4\xb8"
       "a",
       u"\ufffd\ufffda", "each byte of a truncated sequence is replaced"},
      {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd", "an encoded surrogate is not passed through"},
  };
  for (const auto& c : kCases) {
    const Conversion conversion = Convert(c.utf8);
    EXPECT_EQ(conversion.Joined(), c.utf16) << c.why;
    // These texts are far shorter than a chunk, so only the flush at the end of the conversion
    // emits.
    EXPECT_EQ(conversion.chunks.size(), 1u) << c.why;
    EXPECT_EQ(conversion.accepted_bytes, c.utf8.size()) << c.why;
  }
}

TEST(Utf8ToUtf16ChunksTest, EmptyTextEmitsNothing) {
  // The closing flush runs for empty text too, and must not call emit with an empty chunk.
  const Conversion conversion = Convert("");
  EXPECT_TRUE(conversion.chunks.empty());
  EXPECT_EQ(conversion.accepted_bytes, 0u);
}

// Texts of kFill ASCII bytes and then what stands at the edge of the first
// chunk.
TEST(Utf8ToUtf16ChunksTest, ChunksFillUpAndNeverSplitASurrogatePair) {
  constexpr std::size_t kFull = kUtf16ChunkUnits;
  const struct {
    std::size_t ascii;
    std::string then;
    // Lengths in UTF-16 units: the two bytes of the Cyrillic letter count as one, the four bytes
    // of the pair as two.
    std::vector<std::size_t> sizes;
    const char* why;
  } kCases[] = {
      {kFull, "", {kFull}, "exactly one chunk"},
      {kFull + 1, "", {kFull, 1}, "one unit over"},
      {2 * kFull + 5, "", {kFull, kFull, 5}, "a long ASCII run in several chunks"},
      {kFull - 1, "\xd0\x96", {kFull}, "a Cyrillic letter fills the last unit"},
      {kFull, "\xd0\x96", {kFull, 1}, "a Cyrillic letter starts the next chunk"},
      {kFull - 2, "\xf0\x90\x90\xb7", {kFull}, "a pair fills the last two units"},
      {kFull - 1, "\xf0\x90\x90\xb7", {kFull - 1, 2}, "a pair that would straddle moves whole"},
      {kFull - 1, "\xf0\x90\x90\xb7z", {kFull - 1, 3}, "and what follows goes with it"},
      {kFull - 1, "\xff\xfe", {kFull, 1}, "invalid bytes, one unit each"},
  };
  for (const auto& c : kCases) {
    const std::string utf8 = std::string(c.ascii, 'a') + c.then;
    const Conversion conversion = Convert(utf8);
    EXPECT_EQ(conversion.Sizes(), c.sizes) << c.why;
    EXPECT_EQ(conversion.accepted_bytes, utf8.size()) << c.why;
    const std::u16string joined = conversion.Joined();
    ASSERT_GE(joined.size(), c.ascii) << c.why;
    EXPECT_EQ(joined.substr(0, c.ascii), std::u16string(c.ascii, u'a')) << c.why;
  }
}

// A long text of every kind of character: the chunks together hold exactly
// its UTF-16 form, and no chunk ends on a high surrogate.
TEST(Utf8ToUtf16ChunksTest, LongMixedTextConvertsWhole) {
  std::string utf8;
  std::u16string expected;
  for (int i = 0; i < 1000; ++i) {
    // Eight bytes become five units. As 5 does not divide 512, the chunk edge moves through the
    // pattern: the first three chunks end between characters, and the fourth would end inside the
    // pair, so it closes at 511.
    utf8 += "a\xd0\x96\xf0\x9f\x98\x80\xff";
    expected += u"a\u0416\xd83d\xde00\ufffd";
  }
  const Conversion conversion = Convert(utf8);
  EXPECT_EQ(conversion.Joined(), expected);
  EXPECT_GT(conversion.chunks.size(), 1u);
  for (const std::u16string& chunk : conversion.chunks) {
    const char16_t last = chunk.back();
    EXPECT_FALSE(last >= 0xD800 && last <= 0xDBFF) << "a chunk ends inside a pair";
  }
  EXPECT_EQ(conversion.accepted_bytes, utf8.size());
}

TEST(Utf8ToUtf16ChunksTest, ARefusedChunkEndsTheConversion) {
  // Chunks of 511 units (the pair does not fit), 512 and 2.
  constexpr std::size_t kFull = kUtf16ChunkUnits;
  // The second chunk takes the pair and 510 of the 511 "b"s; the last "b" and the Cyrillic letter
  // make the third.
  const std::string utf8 =
      std::string(kFull - 1, 'a') + "\xf0\x90\x90\xb7" + std::string(kFull - 1, 'b') + "\xd0\x96";
  // Refusing chunk n leaves n + 1 recorded, the refused one included, while the bytes cover only
  // the chunks before it. Refusing chunk 1 thus accepts just the 511 bytes of "a".
  const struct {
    std::size_t refuse;
    std::size_t chunks;
    std::size_t accepted_bytes;
  } kCases[] = {
      {0, 1, 0},
      {1, 2, kFull - 1},
      {2, 3, utf8.size() - 3},  // the last chunk's "b" and Cyrillic letter
  };
  for (const auto& c : kCases) {
    const Conversion conversion = Convert(utf8, c.refuse);
    EXPECT_EQ(conversion.chunks.size(), c.chunks) << "refusing chunk " << c.refuse;
    EXPECT_EQ(conversion.accepted_bytes, c.accepted_bytes) << "refusing chunk " << c.refuse;
  }
}

}  // namespace
}  // namespace platform
