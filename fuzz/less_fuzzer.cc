// File: fuzz/less_fuzzer.cc
//
// Fuzzes the case-insensitive order on triples of strings. FoldedStrings::Less
// must be a strict weak order (irreflexive, asymmetric, transitive, with
// transitive incomparability) and must agree with the byte order of
// lower-case forms made here by a path apart from the project's: the decoder
// of testing/utf8_reference.h, the simple mapping of platform::SimpleLowercase,
// and that file's encoder. Lowercased and AppendLowercase are held to those
// forms directly as well, and Compare to the standard library's byte order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "main.h"
#include "platform/buffer.h"
#include "platform/compare.h"
#include "platform/lower.h"
#include "platform/slice.h"
#include "platform/unicode.h"
#include "testing/utf8_reference.h"

namespace {

using fuzzing::Check;
using platform::Int;

constexpr Int kCount = 3;

// Each character replaced by its simple lower-case mapping, each byte that is
// not valid UTF-8 kept as it is.
std::string ReferenceLowercase(std::string_view text) {
  std::string form;
  for (std::size_t at = 0; at < text.size();) {
    const testing_support::Decoded step = testing_support::DecodeAt(text, at);
    if (step.valid) {
      const char32_t lower = platform::SimpleLowercase(step.value);
      Check(testing_support::IsScalarValue(lower), "a character lower-cases to no scalar value");
      form += testing_support::EncodeUtf8(lower);
    } else {
      form += text[at];
    }
    at += step.size;
  }
  return form;
}

void CheckLowercaseForm(platform::String text, const std::string& form) {
  const platform::Lowercased lowered(text);
  Check(lowered.View() == form, "Lowercased differs from the lower-case form made here");
  Check(2 * form.size() <= 3 * text.size(), "a lower-case form is over 3/2 as long as its input");
  if (text.size() <= platform::Lowercased::kInlineInput) {
    Check(!lowered.OnHeap(), "Lowercased of a short input moved to the heap");
  }

  // Behind other bytes, in storage too small for most forms: the form must be
  // appended, never written over what the buffer held.
  platform::InlineBuffer<8> out;
  out.Append("<>");
  platform::AppendLowercase(text, out);
  Check(out.View() == "<>" + form, "AppendLowercase differs from the lower-case form made here");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<platform::String> strings = fuzzing::SplitInput(data, size, kCount);
  // A short input leaves the missing strings empty.
  strings.resize(kCount);
  const FoldedStrings folded{platform::SliceOf(strings)};

  std::string forms[kCount];
  for (Int i = 0; i < kCount; ++i) {
    forms[i] = ReferenceLowercase(strings[static_cast<std::size_t>(i)]);
    CheckLowercaseForm(strings[static_cast<std::size_t>(i)], forms[i]);
  }

  bool less[kCount][kCount];
  for (Int i = 0; i < kCount; ++i) {
    for (Int j = 0; j < kCount; ++j) {
      less[i][j] = folded.Less(i, j);
      const int order = platform::Compare(forms[i], forms[j]);
      Check(less[i][j] == (order < 0), "Less disagrees with Compare of the lower-case forms");
      // The standard library compares char as unsigned char too.
      const int expected = forms[i].compare(forms[j]);
      Check((order < 0) == (expected < 0) && (order > 0) == (expected > 0),
            "Compare disagrees with the standard byte order");
    }
  }
  const auto incomparable = [&](Int i, Int j) { return !less[i][j] && !less[j][i]; };
  for (Int i = 0; i < kCount; ++i) {
    Check(!less[i][i], "Less is not irreflexive");
    for (Int j = 0; j < kCount; ++j) {
      Check(!(less[i][j] && less[j][i]), "Less is not asymmetric");
      for (Int k = 0; k < kCount; ++k) {
        if (less[i][j] && less[j][k]) Check(less[i][k], "Less is not transitive");
        if (incomparable(i, j) && incomparable(j, k)) {
          Check(incomparable(i, k), "incomparability under Less is not transitive");
        }
      }
    }
  }
  return 0;
}
