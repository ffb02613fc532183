#include "screens/photos/stored_photo.h"

#include "screens/photos/crop_photo_data.h"

namespace smithereens {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const Bytes& bytes) {
  std::string text;
  unsigned bits = 0;
  int pending = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= 6; pending -= 6)
      text += kBase64Digits[bits >> (pending - 6) & 63];
  }
  if (pending > 0) text += kBase64Digits[bits << (6 - pending) & 63];
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

// Up to the first character that is not a digit.
Bytes FromBase64(std::string_view text) {
  Bytes bytes;
  unsigned bits = 0;
  int pending = 0;
  for (const char digit : text) {
    const std::size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) break;
    bits = bits << 6 | static_cast<unsigned>(value);
    pending += 6;
    if (pending < 8) continue;
    pending -= 8;
    bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
  }
  return bytes;
}

}  // namespace

std::string StoredPhoto::Encode(const Image& picture) {
  Bytes bytes;
  Image level = picture.Scaled(kSize).FlippedVertically();
  while (true) {
    bytes.insert(bytes.end(), level.Bytes().begin(), level.Bytes().end());
    if (level.Size() == IVec2(1)) return ToBase64(bytes);
    level = level.Scaled(glm::max(level.Size() / 2, 1));
  }
}

Texture StoredPhoto::Decode(const PhotoData& photo) {
  const Bytes bytes = FromBase64(photo.savedPhoto);
  if (photo.width <= 0 || photo.height <= 0) return {};
  if (std::int64_t{photo.width} * photo.height > std::ssize(bytes) / 4) return {};
  return Texture(Image::FromBytes({photo.width, photo.height}, bytes).FlippedVertically());
}

}  // namespace smithereens
