#include "testing/quoted_form.h"

#include <cstddef>
#include <utility>

#include "testing/utf8_reference.h"

namespace testing_support {
namespace {

// Thrown at the first thing found wrong, and caught in this file only.
struct Malformed {
  std::string what;
};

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

// One quoted string read back, with what its escapes were.
struct QuotedString {
  std::string bytes;
  // Where in bytes each \x escape of a byte from 0x80 up stands.
  std::vector<std::size_t> escaped_high_bytes;
  // The value of each \u or \U escape.
  std::vector<char32_t> unicode_escapes;
};

// The text, read one byte at a time; running off its end is malformed.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }

  char Next(const char* where) {
    if (AtEnd()) throw Malformed{std::string("the text ends ") + where};
    return text_[at_++];
  }

  // The value of `digits` hex digits, which the rules make lower case.
  char32_t Hex(int digits) {
    char32_t value = 0;
    for (int i = 0; i < digits; ++i) {
      const char c = Next("inside an escape");
      char32_t digit;
      if (c >= '0' && c <= '9') {
        digit = static_cast<char32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<char32_t>(c - 'a' + 10);
      } else {
        throw Malformed{"an escape lacks its lower-case hex digits"};
      }
      value = value << 4 | digit;
    }
    return value;
  }

  // Reads one quoted string after its opening quote, up to and including the
  // closing one.
  QuotedString ReadQuoted() {
    QuotedString read;
    std::string& bytes = read.bytes;
    while (true) {
      const char c = Next("inside a quoted string");
      if (c == '"') return read;
      if (c != '\\') {
        bytes += c;
        continue;
      }
      const char letter = Next("after a backslash");
      if (letter == 'x') {
        const char32_t value = Hex(2);
        if (value < 0x80) {
          // The only ASCII characters with \x are the controls without a
          // letter of their own; DEL, for one, takes \u.
          if (value >= 0x20 || HasShortEscape(value)) {
            throw Malformed{"\\x escapes an ASCII byte it must not"};
          }
        } else {
          read.escaped_high_bytes.push_back(bytes.size());
        }
        bytes += static_cast<char>(value);
      } else if (letter == 'u' || letter == 'U') {
        const bool wide = letter == 'U';
        const char32_t value = Hex(wide ? 8 : 4);
        if (value < 0x20) throw Malformed{"\\u or \\U escapes a control below U+0020"};
        if (wide != (value > 0xFFFF)) {
          throw Malformed{"\\U stands for a character that \\u holds, or the other way"};
        }
        const std::string encoded = EncodeUtf8(value);
        if (encoded.empty()) throw Malformed{"\\u or \\U stands for no scalar value"};
        read.unicode_escapes.push_back(value);
        bytes += encoded;
      } else {
        bool known = false;
        for (const ShortEscape& escape : kShortEscapes) {
          if (escape.letter == letter) {
            bytes += escape.byte;
            known = true;
          }
        }
        if (!known) throw Malformed{"a backslash is followed by no escape that the rules give"};
      }
    }
  }

  // Reads the whole list form, which must be all of the text.
  std::vector<QuotedString> ReadList() {
    std::vector<QuotedString> strings;
    if (Next("before the list") != '[') throw Malformed{"the list does not open with ["};
    char c = Next("inside the list");
    while (c != ']') {
      if (c != '"') throw Malformed{"a list element does not open with a double quote"};
      strings.push_back(ReadQuoted());
      c = Next("inside the list");
      if (c == ']') break;
      if (c != ' ') throw Malformed{"list elements are not separated by one space"};
      c = Next("after a separator");
      if (c != '"') throw Malformed{"a space is followed by no element"};
    }
    if (!AtEnd()) throw Malformed{"bytes follow the closing ]"};
    return strings;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Every character of the output must be valid UTF-8 and printable.
void CheckPrintable(std::string_view output, IsPrintableFunction is_printable) {
  for (std::size_t at = 0; at < output.size();) {
    const Decoded step = DecodeAt(output, at);
    if (!step.valid) throw Malformed{"the output is not valid UTF-8"};
    if (!is_printable(step.value) && step.value != U' ') {
      throw Malformed{"the output holds a character that is not printable"};
    }
    at += step.size;
  }
}

// What the rules hold a string to beyond its structure: the bytes are the
// input's, \u and \U are only for characters that are not printable, and a
// byte from 0x80 up is escaped exactly when it is not part of a valid
// character.
void CheckString(const QuotedString& read, std::string_view text,
                 IsPrintableFunction is_printable) {
  if (read.bytes != text) throw Malformed{"reads back as other bytes"};
  for (const char32_t value : read.unicode_escapes) {
    if (is_printable(value)) throw Malformed{"\\u or \\U escapes a printable character"};
  }
  if (read.escaped_high_bytes != InvalidBytePositions(text)) {
    throw Malformed{"\\x escapes a byte other than those that are not valid UTF-8"};
  }
}

std::string InString(std::size_t index, const std::string& what) {
  return "string " + std::to_string(index) + ": " + what;
}

}  // namespace

std::string QuotedFormError(std::string_view text, std::string_view quoted,
                            IsPrintableFunction is_printable) {
  try {
    CheckPrintable(quoted, is_printable);
    Reader reader(quoted);
    if (reader.Next("before the string") != '"') {
      throw Malformed{"the string does not open with a double quote"};
    }
    const QuotedString read = reader.ReadQuoted();
    if (!reader.AtEnd()) throw Malformed{"bytes follow the closing double quote"};
    CheckString(read, text, is_printable);
  } catch (const Malformed& malformed) {
    return malformed.what;
  }
  return {};
}

std::string QuotedListFormError(const std::vector<std::string_view>& strings,
                                std::string_view output, IsPrintableFunction is_printable) {
  std::vector<QuotedString> read;
  try {
    CheckPrintable(output, is_printable);
    read = Reader(output).ReadList();
  } catch (const Malformed& malformed) {
    return malformed.what;
  }
  if (read.size() != strings.size()) {
    return "the output holds " + std::to_string(read.size()) + " strings, the list " +
           std::to_string(strings.size());
  }
  for (std::size_t i = 0; i < read.size(); ++i) {
    try {
      CheckString(read[i], strings[i], is_printable);
    } catch (const Malformed& malformed) {
      return InString(i, malformed.what);
    }
  }
  return {};
}

ReadBack ReadQuotedList(std::string_view output) {
  ReadBack result;
  try {
    for (QuotedString& read : Reader(output).ReadList()) {
      result.strings.push_back(std::move(read.bytes));
    }
  } catch (const Malformed& malformed) {
    result.error = malformed.what;
  }
  return result;
}

}  // namespace testing_support
