// File: platform/internal/utf16_chunk.h
//
// The stack buffer behind Utf8ToUtf16Chunks (utf16.h): one piece of UTF-16
// being filled, with the count of input bytes it stands for.

#ifndef PLATFORM_INTERNAL_UTF16_CHUNK_H_
#define PLATFORM_INTERNAL_UTF16_CHUNK_H_

#include <cstddef>
#include <string_view>

#include "platform/types.h"

namespace platform {

// The most units handed over at once.
inline constexpr std::size_t kUtf16ChunkUnits = 512;

}  // namespace platform

namespace platform::internal {

// The piece being filled, and the input bytes that its units came from.
class Utf16Chunk {
 public:
  std::size_t Room() const { return kUtf16ChunkUnits - size_; }

  // Appends the units of c, which came from from_bytes bytes of the input;
  // there must be room for them.
  void Put(char32_t c, std::size_t from_bytes) {
    if (c < 0x10000) {
      units_[size_++] = static_cast<char16_t>(c);
    } else {
      units_[size_++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units_[size_++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    bytes_ += from_bytes;
  }

  // Appends ASCII bytes, one unit each; there must be room for them.
  void PutAscii(String ascii) {
    for (const char byte : ascii) units_[size_++] = static_cast<unsigned char>(byte);
    bytes_ += ascii.size();
  }

  // Hands the units over unless a piece before was refused, and starts the
  // next piece empty.
  template <typename Emit>
  void Flush(Emit& emit) {
    if (size_ != 0 && !refused_) {
      refused_ = !emit(std::u16string_view(units_, size_));
      if (!refused_) accepted_bytes_ += bytes_;
    }
    size_ = 0;
    bytes_ = 0;
  }

  bool Refused() const { return refused_; }
  std::size_t AcceptedBytes() const { return accepted_bytes_; }

 private:
  char16_t units_[kUtf16ChunkUnits];
  std::size_t size_ = 0;
  std::size_t bytes_ = 0;
  std::size_t accepted_bytes_ = 0;
  bool refused_ = false;
};

}  // namespace platform::internal

#endif  // PLATFORM_INTERNAL_UTF16_CHUNK_H_
