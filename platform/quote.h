// File: platform/quote.h
//
// The quoted form of strings and of lists of strings, as "%q" prints them.
// Printable characters, non-ASCII ones included, stand as they are; everything
// else is escaped, so the output is printable UTF-8 from which the exact input
// bytes can be read back:
//
//   "\"" and "\\" are preceded by a backslash;
//   bell, backspace, form feed, line feed, carriage return, tab and vertical
//   tab become \a \b \f \n \r \t \v;
//   other characters below U+0020, and each byte that is not valid UTF-8,
//   become \x and two hex digits;
//   other non-printable characters become \u and four hex digits, or \U and
//   eight above U+FFFF.
//
// Hex digits are lower case. A valid U+0085 prints as \u0085 and the lone byte
// 0x85 as \x85, so the two stay apart.

#ifndef PLATFORM_QUOTE_H_
#define PLATFORM_QUOTE_H_

#include "platform/buffer.h"
#include "platform/slice.h"
#include "platform/types.h"

namespace platform {

// Appends text between double quotes: "a\tb" for the bytes a, tab, b.
void AppendQuoted(String text, ByteBuffer& out);

// Appends "[", each element quoted, separated by one space, then "]":
// ["Makefile" "main.go"]. An empty list is [].
void AppendQuotedList(StringSlice list, ByteBuffer& out);

}  // namespace platform

#endif  // PLATFORM_QUOTE_H_
