// File: platform/internal/unicode_tables.h
//
// The layout of the generated character-property tables, private to the
// platform layer: platform/unicode_tables.cc, written by
// tools/gen_unicode_tables.py, defines them and platform/unicode.cc reads
// them. The generator emits checks that its output matches the shifts and
// element types fixed here, so a change on one side without the other fails
// to compile rather than misreading the data.
//
// A code point's properties are found in three steps, each step deduplicating
// the identical pieces of the step below it:
//   mid    = kUnicodeIndex[cp >> (kUnicodeMidShift + kUnicodeBlockShift)]
//   block  = kUnicodeMid[(mid << kUnicodeMidShift) + ((cp >> kUnicodeBlockShift) & mask)]
//   record = kUnicodeRecords[kUnicodeBlocks[(block << kUnicodeBlockShift) + (cp & mask)]]

#ifndef PLATFORM_INTERNAL_UNICODE_TABLES_H_
#define PLATFORM_INTERNAL_UNICODE_TABLES_H_

#include <cstdint>

namespace platform::internal {

// The properties shared by a set of code points.
struct UnicodeRecord {
  // SimpleLowercase(cp) - cp; zero for a code point without a mapping. A delta
  // rather than the mapping itself lets whole runs of letters share a record.
  std::int32_t lowercase_delta;
  bool printable;
};

// Code points per block of kUnicodeBlocks, and blocks per run of kUnicodeMid,
// as powers of two: the pair that gave the smallest tables for Unicode 15.0
// (about 9,000 entries, against 37,000 for the best two-step table).
inline constexpr int kUnicodeBlockShift = 4;
inline constexpr int kUnicodeMidShift = 6;

inline constexpr char32_t kUnicodeTableEnd = 0x110000;  // one past U+10FFFF
inline constexpr std::uint32_t kUnicodeIndexSize = kUnicodeTableEnd >>
                                                   (kUnicodeMidShift + kUnicodeBlockShift);

// uint16_t rather than uint8_t for the block numbers leaves room for future
// Unicode versions; the other two tables hold small numbers (a few dozen mid
// runs, under a hundred records) and the generator fails if they outgrow a
// byte.
extern const std::uint8_t kUnicodeIndex[kUnicodeIndexSize];
extern const std::uint16_t kUnicodeMid[];
extern const std::uint8_t kUnicodeBlocks[];
extern const UnicodeRecord kUnicodeRecords[];

}  // namespace platform::internal

#endif  // PLATFORM_INTERNAL_UNICODE_TABLES_H_
