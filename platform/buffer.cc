#include "platform/buffer.h"

#include <algorithm>
#include <cstring>

namespace platform {

void ByteBuffer::Append(std::string_view bytes) {
  if (bytes.size() > capacity_ - size_) Grow(bytes.size());
  if (!bytes.empty()) std::memcpy(data_ + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

void ByteBuffer::Grow(std::size_t extra) {
  const std::size_t new_capacity = std::max(capacity_ * 2, size_ + extra);
  auto grown = std::make_unique_for_overwrite<char[]>(new_capacity);
  if (size_ != 0) std::memcpy(grown.get(), data_, size_);
  heap_ = std::move(grown);
  data_ = heap_.get();
  capacity_ = new_capacity;
}

}  // namespace platform
