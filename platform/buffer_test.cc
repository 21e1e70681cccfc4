/*
 * Checks both sides of the inline limit: an exact fit stays put, and repeated growth loses no
 * bytes.
 */
#include "platform/buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ByteBufferTest, StaysInTheGivenStorageWhileItFits) {
  InlineBuffer<8> buffer;
  buffer.Append("abcd");
  buffer.Append("");
  buffer.Append("efg");
  // The eighth byte fills the storage exactly; only a ninth would call for the heap.
  buffer.Append('h');
  EXPECT_EQ(buffer.View(), "abcdefgh");
  // The bytes lie inside the object itself.
  const auto* object = reinterpret_cast<const char*>(&buffer);
  EXPECT_GE(buffer.View().data(), object);
  EXPECT_LE(buffer.View().data() + buffer.View().size(), object + sizeof buffer);
  EXPECT_FALSE(buffer.OnHeap());
}

TEST(ByteBufferTest, MovesToTheHeapKeepingWhatItHeld) {
  InlineBuffer<4> buffer;
  std::string expected;
  // Writes 300 bytes, so the capacity doubles from 4 to 512, with moves from heap to heap as well.
  for (int i = 0; i < 100; ++i) {
    const char byte = static_cast<char>('a' + i % 26);
    buffer.Append(byte);
    buffer.Append("-=");
    expected += byte;
    expected += "-=";
  }
  EXPECT_TRUE(buffer.OnHeap());
  EXPECT_EQ(buffer.View(), expected);
}

}  // namespace
}  // namespace platform
