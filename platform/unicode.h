// File: platform/unicode.h
//
// Character properties from the Unicode Character Database, looked up in the
// generated tables of unicode_tables.cc.

#ifndef PLATFORM_UNICODE_H_
#define PLATFORM_UNICODE_H_

namespace platform {

// The simple (one character to one character) lower-case mapping of
// code_point. A code point without one, or any value above U+10FFFF, is
// returned unchanged. SimpleLowercase(U+0130) is U+0069; of U+212A, U+006B.
char32_t SimpleLowercase(char32_t code_point);

// True for letters, marks, numbers, punctuation and symbols (general
// categories L, M, N, P, S) and for the ASCII space; false for every other
// code point and for any value above U+10FFFF.
bool IsPrintable(char32_t code_point);

}  // namespace platform

#endif  // PLATFORM_UNICODE_H_
