#include "testing/utf8_reference.h"

namespace testing_support {

Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) -> unsigned { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  const Decoded invalid{lead, 1, false};
  // The leading one bits of the first byte count the bytes of the sequence.
  std::size_t length = 0;
  while (length < 8 && (lead & (0x80u >> length)) != 0) ++length;
  if (length == 0) return {lead, 1, true};
  if (length == 1 || length > 4 || text.size() - at < length) return invalid;
  char32_t value = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte(at + i);
    if ((next & 0xC0) != 0x80) return invalid;
    value = (value << 6) | (next & 0x3F);
  }
  // Below these a value has a shorter form, so this one is overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || !IsScalarValue(value)) return invalid;
  return {value, length, true};
}

std::string EncodeUtf8(char32_t value) {
  if (!IsScalarValue(value)) return {};
  if (value < 0x80) return std::string(1, static_cast<char>(value));
  const std::size_t length = value < 0x800 ? 2 : (value < 0x10000 ? 3 : 4);
  std::string bytes(length, '\0');
  for (std::size_t i = length - 1; i > 0; --i) {
    bytes[i] = static_cast<char>(0x80 | (value & 0x3F));
    value >>= 6;
  }
  // The marker is `length` one bits followed by a zero: 0xC0, 0xE0 or 0xF0.
  bytes[0] = static_cast<char>(((0xFF00u >> length) & 0xFF) | value);
  return bytes;
}

std::vector<std::size_t> InvalidBytePositions(std::string_view text) {
  std::vector<std::size_t> positions;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded step = DecodeAt(text, at);
    if (!step.valid) positions.push_back(at);
    at += step.size;
  }
  return positions;
}

}  // namespace testing_support
