// File: platform/unicode_icu_test.cc
//
// Compares the generated tables, at every code point, with ICU: a second,
// independently built copy of the same Unicode data. A difference means the
// generator misread UnicodeData.txt (or the two copies are of different Unicode
// versions, which the version test tells apart). Native builds only; the
// program itself never links ICU.

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <cstdint>
#include <string>

#include "platform/unicode.h"
#include "platform/utf8.h"
#include "testing/hex.h"

namespace platform {
namespace {

using testing_support::Hex;

// Enough to see a pattern (a shifted range, a wrong sign) without flooding
// the log when a whole table is off.
constexpr int kMismatchesShown = 10;

// Gathers the mismatches of a walk over the code space and reports the first
// few, with their total, as one failure.
class MismatchLog {
 public:
  void Add(const std::string& line) {
    if (count_++ < kMismatchesShown) shown_ += "\n  " + line;
  }
  void Report(const char* what) const {
    if (count_ == 0) return;
    ADD_FAILURE() << count_ << " code points where " << what
                  << " differs from ICU; the first:" << shown_;
  }

 private:
  int count_ = 0;
  std::string shown_;
};

TEST(UnicodeIcuTest, IcuDataIsUnicode15) {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  EXPECT_EQ(version[0], 15) << "the tables are Unicode 15.0; a mismatch below may be a "
                               "difference of versions rather than of reading";
  EXPECT_EQ(version[1], 0);
}

TEST(UnicodeIcuTest, SimpleLowercaseMatchesIcuEverywhere) {
  MismatchLog log;
  for (char32_t c = 0; c <= kMaxCodePoint; ++c) {
    const char32_t ours = SimpleLowercase(c);
    const auto icu = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    if (ours != icu) {
      log.Add(Hex(c) + ": ours " + Hex(ours) + ", ICU " + Hex(icu));
    }
  }
  log.Report("SimpleLowercase");
}

TEST(UnicodeIcuTest, IsPrintableMatchesIcuEverywhere) {
  constexpr std::uint32_t kPrintableMask =
      U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
  MismatchLog log;
  for (char32_t c = 0; c <= kMaxCodePoint; ++c) {
    const std::int8_t category = u_charType(static_cast<UChar32>(c));
    const bool icu = c == U' ' || (U_MASK(category) & kPrintableMask) != 0;
    if (IsPrintable(c) != icu) {
      log.Add(Hex(c) + ": ours " + (icu ? "not printable" : "printable") + ", ICU category " +
              u_getPropertyValueName(UCHAR_GENERAL_CATEGORY, category, U_SHORT_PROPERTY_NAME));
    }
  }
  log.Report("IsPrintable");
}

}  // namespace
}  // namespace platform
