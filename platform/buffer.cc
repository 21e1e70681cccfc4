/*
 * Moves a buffer's contents to a larger heap block when an append does not fit.
 */
#include "platform/buffer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace platform {

void ByteBuffer::Grow(std::size_t extra) {
  const std::size_t new_capacity = std::max(capacity_ * 2, size_ + extra);
  auto grown = std::make_unique_for_overwrite<char[]>(new_capacity);
  if (size_ != 0) std::memcpy(grown.get(), data_, size_);
  // Must follow the copy: it frees any earlier block, which data_ still points to.
  heap_ = std::move(grown);
  data_ = heap_.get();
  capacity_ = new_capacity;
}

}  // namespace platform
