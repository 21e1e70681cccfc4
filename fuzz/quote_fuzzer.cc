// File: fuzz/quote_fuzzer.cc
//
// Fuzzes the quoted list form. Whatever the strings, AppendQuotedList must
// write printable UTF-8 that an unquoting written here, from the rules in
// platform/quote.h alone, reads back into exactly those strings. The unquoting
// also holds each escape to the one the rules call for, so a printable
// character escaped needlessly, or a character written in a way the rules do
// not give for it, fails as surely as a lost byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/buffer.h"
#include "platform/quote.h"
#include "platform/slice.h"
#include "platform/unicode.h"

namespace {

using fuzzing::Check;

struct ShortEscape {
  char letter;
  char byte;
};

constexpr ShortEscape kShortEscapes[] = {
    {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},
    {'t', '\t'}, {'v', '\v'}, {'"', '"'},  {'\\', '\\'},
};

bool HasShortEscape(char32_t value) {
  for (const ShortEscape& escape : kShortEscapes) {
    if (static_cast<unsigned char>(escape.byte) == value) return true;
  }
  return false;
}

// The output, read one byte at a time; running off its end is a failure.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }

  char Next() {
    Check(!AtEnd(), "the output ends inside the list");
    return text_[at_++];
  }

  // The value of `digits` hex digits, which the rules make lower case.
  char32_t Hex(int digits) {
    char32_t value = 0;
    for (int i = 0; i < digits; ++i) {
      const char c = Next();
      char32_t digit;
      if (c >= '0' && c <= '9') {
        digit = static_cast<char32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<char32_t>(c - 'a' + 10);
      } else {
        fuzzing::Fail("an escape lacks its lower-case hex digits");
      }
      value = value << 4 | digit;
    }
    return value;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Reads one quoted string after its opening quote, up to and including the
// closing one, into the bytes it stands for. The position in those bytes of
// each \x escape of a byte above 0x7F goes to escaped_high_bytes.
std::string ReadQuoted(Reader& reader, std::vector<std::size_t>& escaped_high_bytes) {
  std::string bytes;
  while (true) {
    const char c = reader.Next();
    if (c == '"') return bytes;
    if (c != '\\') {
      bytes += c;
      continue;
    }
    const char letter = reader.Next();
    if (letter == 'x') {
      const char32_t value = reader.Hex(2);
      if (value < 0x80) {
        // The only ASCII characters with \x are the controls without a
        // letter of their own; DEL, for one, takes \u.
        Check(value < 0x20 && !HasShortEscape(value), "\\x escapes an ASCII byte it must not");
      } else {
        escaped_high_bytes.push_back(bytes.size());
      }
      bytes += static_cast<char>(value);
    } else if (letter == 'u' || letter == 'U') {
      const bool wide = letter == 'U';
      const char32_t value = reader.Hex(wide ? 8 : 4);
      Check(value >= 0x20 && !platform::IsPrintable(value),
            "\\u or \\U escapes a character it must not");
      Check(wide == (value > 0xFFFF),
            "\\U stands for a character that \\u holds, or the other way");
      fuzzing::AppendUtf8(value, bytes);
    } else {
      bool known = false;
      for (const ShortEscape& escape : kShortEscapes) {
        if (escape.letter == letter) {
          bytes += escape.byte;
          known = true;
        }
      }
      Check(known, "a backslash is followed by no escape that the rules give");
    }
  }
}

// Reads the whole list form, which must be all of the output.
std::vector<std::string> ReadList(std::string_view output,
                                  std::vector<std::vector<std::size_t>>& escaped_high_bytes) {
  Reader reader(output);
  std::vector<std::string> strings;
  Check(reader.Next() == '[', "the list does not open with [");
  char c = reader.Next();
  while (c != ']') {
    Check(c == '"', "a list element does not open with a double quote");
    escaped_high_bytes.emplace_back();
    strings.push_back(ReadQuoted(reader, escaped_high_bytes.back()));
    c = reader.Next();
    if (c == ']') break;
    Check(c == ' ', "list elements are not separated by one space");
    c = reader.Next();
    Check(c == '"', "a space is followed by no element");
  }
  Check(reader.AtEnd(), "bytes follow the closing ]");
  return strings;
}

// Where decoding from the start finds a byte that starts no valid character.
std::vector<std::size_t> InvalidBytes(std::string_view text) {
  std::vector<std::size_t> positions;
  for (std::size_t at = 0; at < text.size();) {
    const fuzzing::Decoded step = fuzzing::DecodeAt(text, at);
    if (!step.valid) positions.push_back(at);
    at += step.size;
  }
  return positions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<platform::String> strings = fuzzing::SplitInput(data, size);
  const auto length = static_cast<platform::Int>(strings.size());
  // An element past the length, which must not show in the output.
  strings.push_back("unviewed");
  const platform::StringSlice list{strings.data(), length, length + 1};

  // Storage smaller than most outputs, so the move to the heap is exercised.
  platform::InlineBuffer<16> out;
  platform::AppendQuotedList(list, out);
  const std::string_view output = out.View();

  for (std::size_t at = 0; at < output.size();) {
    const fuzzing::Decoded step = fuzzing::DecodeAt(output, at);
    Check(step.valid, "the output is not valid UTF-8");
    Check(platform::IsPrintable(step.value) || step.value == U' ',
          "the output holds a character that is not printable");
    at += step.size;
  }

  std::vector<std::vector<std::size_t>> escaped_high_bytes;
  const std::vector<std::string> read_back = ReadList(output, escaped_high_bytes);
  Check(read_back.size() == static_cast<std::size_t>(length),
        "the output holds another number of strings than the list");
  for (std::size_t i = 0; i < read_back.size(); ++i) {
    Check(read_back[i] == strings[i], "a string reads back as other bytes");
    // A byte of a valid character must stand raw or within \u or \U.
    Check(escaped_high_bytes[i] == InvalidBytes(strings[i]),
          "\\x escapes a byte other than those that are not valid UTF-8");
  }
  return 0;
}
