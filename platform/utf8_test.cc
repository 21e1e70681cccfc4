/*
 * Tests the decoder, the walk and the encoder, first on chosen cases and then in exhaustive loops.
 * Walked turns what WalkUtf8 hands over into strings, so that a whole walk compares with one list,
 * and checks on the way that the pieces cover the input. The encoder's output is compared with the
 * reference before it is decoded again. The loops against the reference use ASSERT, so that one
 * fault gives one message instead of thousands.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "testing/hex.h"
#include "testing/utf8_reference.h"

namespace platform {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using testing_support::Hex;
using testing_support::HexBytes;

struct DecodeCase {
  std::string_view bytes;
  char32_t code_point;
  // May be less than the length of bytes: the decoder takes only the first sequence, or one byte
  // of an invalid one.
  int size;
  const char* why;
};

// Many rows stand on either side of a limit, such as ED 9F BF, which is valid, and ED A0 80, which
// is not. The first row needs its sv suffix: a view made from a plain literal would end at the NUL
// and be empty, which DecodeUtf8 does not accept.
constexpr DecodeCase kDecodeCases[] = {
    {"\x00"sv, 0x00, 1, "NUL is a character"},
    {"\x7f", 0x7F, 1, "last one-byte form"},
    {"\xc2\x80", 0x80, 2, "first two-byte form"},
    {"\xdf\xbf", 0x7FF, 2, "last two-byte form"},
    {"\xe0\xa0\x80", 0x800, 3, "first three-byte form"},
    {"\xed\x9f\xbf", 0xD7FF, 3, "just below the surrogates"},
    {"\xee\x80\x80", 0xE000, 3, "just above the surrogates"},
    {"\xef\xbf\xbf", 0xFFFF, 3, "last three-byte form"},
    {"\xf0\x90\x80\x80", 0x10000, 4, "first four-byte form"},
    {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4, "last code point"},
    {"\xd0\x9f\xd1\x80", 0x41F, 2, "only the first sequence is decoded"},
    {"\x80", kInvalidUtf8, 1, "lone continuation byte"},
    {"\xbf", kInvalidUtf8, 1, "lone continuation byte"},
    {"\xc0\x80", kInvalidUtf8, 1, "overlong NUL"},
    {"\xc1\xbf", kInvalidUtf8, 1, "overlong two-byte form"},
    {"\xe0\x9f\xbf", kInvalidUtf8, 1, "overlong three-byte form"},
    {"\xf0\x8f\xbf\xbf", kInvalidUtf8, 1, "overlong four-byte form"},
    {"\xed\xa0\x80", kInvalidUtf8, 1, "encoded surrogate U+D800"},
    {"\xed\xbf\xbf", kInvalidUtf8, 1, "encoded surrogate U+DFFF"},
    {"\xf4\x90\x80\x80", kInvalidUtf8, 1, "above U+10FFFF"},
    {"\xf5\x80\x80\x80", kInvalidUtf8, 1, "lead byte never valid"},
    {"\xff", kInvalidUtf8, 1, "lead byte never valid"},
    {"\xc2", kInvalidUtf8, 1, "truncated at the end"},
    {"\xe2\x82", kInvalidUtf8, 1, "truncated at the end"},
    {"\xf0\x9f\x98", kInvalidUtf8, 1, "truncated at the end"},
    {"\xe2\x28\xa1", kInvalidUtf8, 1, "second byte not a continuation"},
    {"\xe2\x82\x28", kInvalidUtf8, 1, "third byte not a continuation"},
    {"\xf0\x28", kInvalidUtf8, 1, "second byte not a continuation"},
};

TEST(DecodeUtf8Test, DecodesOnlyWellFormedSequences) {
  for (const DecodeCase& c : kDecodeCases) {
    const Utf8Step step = DecodeUtf8(c.bytes);
    EXPECT_EQ(step.code_point, c.code_point) << c.why;
    EXPECT_EQ(step.size, c.size) << c.why;
  }
}

// What WalkUtf8 handed over, one string an event: "ascii <run>" or
// "step <code point in hex> <size>". The pieces must tile the input: each
// starts where the one before ended, and the last ends with the input.
std::vector<std::string> Walked(String bytes) {
  std::vector<std::string> events;
  // Pieces are compared by address, not by content, so a walk that skipped or repeated a byte
  // equal to its neighbour would still be noticed.
  const char* next = bytes.data();
  const auto follows = [&](String piece) {
    EXPECT_EQ(piece.data(), next) << "after " << events.size() << " events";
    next = piece.data() + piece.size();
  };
  WalkUtf8(
      bytes,
      [&](String run) {
        follows(run);
        events.push_back("ascii " + std::string(run));
      },
      [&](Utf8Step step, String sequence) {
        follows(sequence);
        EXPECT_EQ(sequence.size(), static_cast<std::size_t>(step.size));
        // The longest text is "step ffffffff 1", 15 characters, for an invalid byte.
        char text[32];
        std::snprintf(text, sizeof text, "step %x %d", static_cast<unsigned>(step.code_point),
                      step.size);
        events.push_back(text);
      });
  // Catches a walk that stops early, which no later piece would reveal.
  EXPECT_EQ(next, bytes.data() + bytes.size());
  return events;
}

TEST(WalkUtf8Test, HandsOverAsciiRunsWholeAndDecodesTheRest) {
  // Some literals are split after a hex escape because the next letter is itself a hex digit:
  // "\x96b" would be read as one escape.
  const struct {
    String bytes;
    std::vector<std::string> events;
    const char* why;
  } kCases[] = {
      {"", {}, "nothing to walk"},
      {"Makefile", {"ascii Makefile"}, "one run"},
      {"\0\x7f"sv, {"ascii "s + "\0\x7f"s}, "NUL and DEL are ASCII"},
      {"\xd0\x96", {"step 416 2"}, "one character"},
      {"a\xd0\x96"
       "b\xff",
       {"ascii a", "step 416 2", "ascii b", "step ffffffff 1"},
       "alternating"},
      {"\xd0\x9f\xd1\x80", {"step 41f 2", "step 440 2"}, "characters one step each"},
      {"\xf0\x28\xe4\xb8"
       "a",
       {"step ffffffff 1", "ascii (", "step ffffffff 1", "step ffffffff 1", "ascii a"},
       "an invalid byte resumes at the next byte"},
      {"\xf0\x9f\x98\x80.go", {"step 1f600 4", "ascii .go"}, "above U+FFFF"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Walked(c.bytes), c.events) << c.why;
  }
}

// The runs are measured a machine word at a time: a character anywhere in a
// longer text, on either side of every word boundary, ends its run exactly.
TEST(WalkUtf8Test, RunsEndAtTheFirstNonAsciiByteWherever) {
  // Twenty bytes are more than two 8-byte words, so the character falls at each offset within a
  // word, with both short and long tails after it.
  for (std::size_t before = 0; before <= 20; ++before) {
    for (std::size_t after = 0; after <= 20; ++after) {
      const std::string head(before, 'h');
      const std::string tail(after, 't');
      std::vector<std::string> expected;
      // An empty run makes no event: WalkUtf8 calls on_ascii only when the run has moved past its
      // start.
      if (before != 0) expected.push_back("ascii " + head);
      expected.push_back("step 416 2");
      if (after != 0) expected.push_back("ascii " + tail);
      ASSERT_EQ(Walked(head + "\xd0\x96" + tail), expected) << before << " before, " << after;
    }
  }
}

// Against the encoder of testing/utf8_reference.h, so that a fault shared by
// the encoder and the decoder here cannot hide in a round trip.
TEST(Utf8Test, EveryScalarValueEncodesAsTheReferenceAndRoundTrips) {
  for (char32_t c = 0; c <= kMaxCodePoint; ++c) {
    // Surrogates are outside what AppendUtf8 accepts; their encoded forms have a test of their own
    // below.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    // Declared inside the loop, so it starts empty for each code point. Four bytes is the longest
    // form, so the encoding must fit inline, which the OnHeap check confirms.
    InlineBuffer<4> encoded;
    AppendUtf8(c, encoded);
    ASSERT_EQ(encoded.View(), testing_support::EncodeUtf8(c)) << Hex(c);
    const Utf8Step step = DecodeUtf8(encoded.View());
    ASSERT_EQ(step.code_point, c) << Hex(c);
    ASSERT_EQ(static_cast<std::size_t>(step.size), encoded.View().size());
    ASSERT_FALSE(encoded.OnHeap());
  }
}

// Every string of up to two bytes, and of three or four bytes whose first is
// a lead byte and whose others lie at the edges of the continuation range: the
// decoder agrees with the reference on the value and on how far it moved.
TEST(DecodeUtf8Test, AgreesWithTheReferenceDecoder) {
  // A failed ASSERT leaves only this lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE
  // to end the loops as well.
  const auto check = [](std::string_view bytes) {
    const Utf8Step step = DecodeUtf8(bytes);
    const testing_support::Decoded expected = testing_support::DecodeAt(bytes, 0);
    // The reference reports validity apart from the value, while DecodeUtf8 folds both into
    // code_point.
    ASSERT_EQ(step.code_point, expected.valid ? expected.value : kInvalidUtf8) << HexBytes(bytes);
    ASSERT_EQ(static_cast<std::size_t>(step.size), expected.size) << HexBytes(bytes);
  };
  for (unsigned first = 0; first < 256; ++first) {
    const char lead = static_cast<char>(first);
    // The length is passed explicitly because these arrays have no terminator and may hold a NUL
    // as data.
    ASSERT_NO_FATAL_FAILURE(check({&lead, 1}));
    for (unsigned second = 0; second < 256; ++second) {
      const char bytes[] = {lead, static_cast<char>(second)};
      ASSERT_NO_FATAL_FAILURE(check({bytes, 2}));
    }
  }
  // Besides the ends of the continuation range, 80 and BF, with a neighbour outside each, these
  // hold the limits of the narrowed second bytes: F4 stops at 8F, F0 starts at 90, ED stops at 9F
  // and E0 starts at A0.
  constexpr unsigned char kEdges[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  // Starting at C0 takes in the bytes that look like leads but start no valid sequence: C0, C1 and
  // F5 to FF.
  for (unsigned first = 0xC0; first < 256; ++first) {
    for (const unsigned char second : kEdges) {
      for (const unsigned char third : kEdges) {
        const char bytes[] = {static_cast<char>(first), static_cast<char>(second),
                              static_cast<char>(third)};
        ASSERT_NO_FATAL_FAILURE(check({bytes, 3}));
        for (const unsigned char fourth : kEdges) {
          const char longer[] = {bytes[0], bytes[1], bytes[2], static_cast<char>(fourth)};
          ASSERT_NO_FATAL_FAILURE(check({longer, 4}));
        }
      }
    }
  }
}

TEST(Utf8Test, EveryEncodedSurrogateIsInvalid) {
  // ED A0 80 would be U+D800 and ED BF BF U+DFFF; 32 second bytes times 64 third bytes give all
  // 2048 surrogates.
  for (unsigned second = 0xA0; second <= 0xBF; ++second) {
    for (unsigned third = 0x80; third <= 0xBF; ++third) {
      const char bytes[] = {'\xed', static_cast<char>(second), static_cast<char>(third)};
      EXPECT_EQ(DecodeUtf8({bytes, 3}).code_point, kInvalidUtf8);
    }
  }
}

}  // namespace
}  // namespace platform
