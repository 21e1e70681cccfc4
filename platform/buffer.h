// File: platform/buffer.h
//
// Growing byte buffers that start in storage of their own. InlineBuffer<N>
// holds its first N bytes inside the object, usually on the stack, and moves to
// the heap only past them, so formatting a line or lower-casing a short string
// allocates nothing. Functions that append take any of them as ByteBuffer&.
//
//   platform::InlineBuffer<256> line;
//   line.Append("text");

#ifndef PLATFORM_BUFFER_H_
#define PLATFORM_BUFFER_H_

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace platform {

// What appending code sees of a buffer; made only as an InlineBuffer.
class ByteBuffer {
 public:
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  void Append(char byte) {
    if (size_ == capacity_) Grow(1);
    data_[size_++] = byte;
  }
  void Append(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
  }

  // Makes the buffer count bytes longer and returns where those bytes start,
  // for the caller to fill in.
  char* Extend(std::size_t count) {
    if (count > capacity_ - size_) Grow(count);
    char* const end = data_ + size_;
    size_ += count;
    return end;
  }

  std::string_view View() const { return {data_, size_}; }
  bool OnHeap() const { return heap_ != nullptr; }

 protected:
  // storage is the derived object's own inline array, which outlives this
  // base; it is not written to here.
  ByteBuffer(char* storage, std::size_t capacity) : data_(storage), capacity_(capacity) {}
  ~ByteBuffer() = default;

 private:
  void Grow(std::size_t extra);

  char* data_;
  std::size_t size_ = 0;
  std::size_t capacity_;
  std::unique_ptr<char[]> heap_;
};

template <std::size_t kInlineSize>
class InlineBuffer final : public ByteBuffer {
 public:
  InlineBuffer() : ByteBuffer(inline_, kInlineSize) {}

 private:
  char inline_[kInlineSize];
};

}  // namespace platform

#endif  // PLATFORM_BUFFER_H_
