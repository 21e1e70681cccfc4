// File: platform/buffer.h
//
// ByteBuffer collects bytes in storage the caller provides, usually an array on
// the stack, and moves to the heap only when that storage is full. Formatting a
// line or lower-casing a short string therefore allocates nothing.
//
//   char storage[256];
//   platform::ByteBuffer line(storage);
//   line.Append("text");

#ifndef PLATFORM_BUFFER_H_
#define PLATFORM_BUFFER_H_

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

class ByteBuffer {
 public:
  explicit ByteBuffer(std::span<char> storage) : data_(storage.data()), capacity_(storage.size()) {}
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

 private:
  void Grow(std::size_t extra);

  char* data_;
  std::size_t size_ = 0;
  std::size_t capacity_;
  std::unique_ptr<char[]> heap_;
};

}  // namespace platform

#endif  // PLATFORM_BUFFER_H_
