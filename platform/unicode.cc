// File: platform/unicode.cc
//
// The public character-property lookups over the generated tables of
// unicode_tables.cc. Each public function rejects values outside the code
// space, which would index past the tables, before the unchecked lookup.

#include "platform/unicode.h"

#include <cstdint>

#include "platform/internal/unicode_tables.h"

namespace platform {
namespace {

using internal::kUnicodeBlocks;
using internal::kUnicodeBlockShift;
using internal::kUnicodeIndex;
using internal::kUnicodeMid;
using internal::kUnicodeMidShift;
using internal::kUnicodeRecords;
using internal::kUnicodeTableEnd;
using internal::UnicodeRecord;

constexpr char32_t kBlockMask = (char32_t{1} << kUnicodeBlockShift) - 1;
constexpr char32_t kMidMask = (char32_t{1} << kUnicodeMidShift) - 1;

// code_point must be below kUnicodeTableEnd.
const UnicodeRecord& LookUp(char32_t code_point) {
  const char32_t mid = kUnicodeIndex[code_point >> (kUnicodeMidShift + kUnicodeBlockShift)];
  const char32_t block =
      kUnicodeMid[(mid << kUnicodeMidShift) + ((code_point >> kUnicodeBlockShift) & kMidMask)];
  return kUnicodeRecords[kUnicodeBlocks[(block << kUnicodeBlockShift) + (code_point & kBlockMask)]];
}

}  // namespace

char32_t SimpleLowercase(char32_t code_point) {
  // Most text is ASCII, where only A to Z map (the generator checks that).
  if (code_point < 0x80) {
    return code_point >= U'A' && code_point <= U'Z' ? code_point + (U'a' - U'A') : code_point;
  }
  if (code_point >= kUnicodeTableEnd) return code_point;
  // The sum is a code point, so it fits int32_t and the conversion back is
  // exact; unsigned wrap-around would work too but hide the sign of the delta.
  return static_cast<char32_t>(static_cast<std::int32_t>(code_point) +
                               LookUp(code_point).lowercase_delta);
}

bool IsPrintable(char32_t code_point) {
  if (code_point >= kUnicodeTableEnd) return false;
  return LookUp(code_point).printable;
}

}  // namespace platform
