#include "platform/buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ByteBufferTest, StaysInTheGivenStorageWhileItFits) {
  char storage[8];
  ByteBuffer buffer(storage);
  buffer.Append("abcd");
  buffer.Append("");
  buffer.Append("efg");
  buffer.Append('h');
  EXPECT_EQ(buffer.View(), "abcdefgh");
  EXPECT_EQ(buffer.View().data(), storage);
  EXPECT_FALSE(buffer.OnHeap());
}

TEST(ByteBufferTest, MovesToTheHeapKeepingWhatItHeld) {
  char storage[4];
  ByteBuffer buffer(storage);
  std::string expected;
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
