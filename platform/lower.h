// File: platform/lower.h
//
// The lower-case form of a UTF-8 string: each character replaced by its simple
// (one character to one character) Unicode lower-case mapping, with no
// language-specific rule. Characters without a mapping, and bytes that are not
// valid UTF-8, stay as they are. The form may differ in length from the input:
// the Kelvin sign (three bytes) becomes the one byte "k".

#ifndef PLATFORM_LOWER_H_
#define PLATFORM_LOWER_H_

#include "platform/buffer.h"
#include "platform/types.h"

namespace platform {

// Appends the lower-case form of text: "MAIN.go" appends "main.go".
void AppendLowercase(String text, ByteBuffer& out);

// The lower-case form of one string, made when constructed and dropped with the
// object. It lives on the stack for inputs up to kInlineInput bytes and uses
// the heap only beyond that.
class Lowercased {
 public:
  // A lower-case form is at most 3/2 as long as its input, so this much room
  // holds the form of any input up to 64 bytes.
  static constexpr std::size_t kInlineInput = 64;

  explicit Lowercased(String text) { AppendLowercase(text, form_); }

  String View() const { return form_.View(); }
  bool OnHeap() const { return form_.OnHeap(); }

 private:
  InlineBuffer<kInlineInput * 3 / 2> form_;
};

}  // namespace platform

#endif  // PLATFORM_LOWER_H_
