// File: fuzz/quote_fuzzer.cc
//
// Fuzzes the quoted list form. Whatever the strings, AppendQuotedList must
// write printable UTF-8 that testing/quoted_form.h, written from the rules in
// platform/quote.h alone, reads back into exactly those strings, with every
// escape the one the rules call for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/buffer.h"
#include "platform/quote.h"
#include "platform/slice.h"
#include "platform/unicode.h"
#include "testing/quoted_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<platform::String> strings = fuzzing::SplitInput(data, size);
  const auto length = static_cast<platform::Int>(strings.size());
  // An element past the length, which must not show in the output.
  strings.push_back("unviewed");
  const platform::StringSlice list{strings.data(), length, length + 1};

  // Storage smaller than most outputs, so the move to the heap is exercised.
  platform::InlineBuffer<16> out;
  platform::AppendQuotedList(list, out);

  strings.pop_back();
  const std::string error =
      testing_support::QuotedListFormError(strings, out.View(), platform::IsPrintable);
  fuzzing::Check(error.empty(), error.c_str());
  return 0;
}
