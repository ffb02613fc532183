/*
 * Converts pictures to the text kept in a save and back. Encode scales a picture to the fixed
 * size, flips it, appends ever smaller levels and writes all the bytes as Base64. Decode checks
 * the stored size, turns the text into bytes and flips the picture upright again. Damaged data
 * ends in an Error, so callers of Decode must be ready for one.
 */
#include "screens/photos/stored_photo.h"

#include <algorithm>
#include <array>

#include "engine/base/error.h"
#include "screens/photos/crop_photo_data.h"

namespace smithereens {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kLongestSide = 2048;  // Pixels: the largest texture that every device takes.

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// By character; negative for one that is not a digit.
constexpr auto kDigitValues = [] {
  std::array<int, 256> values{};
  values.fill(-1);
  for (int value = 0; const unsigned char digit : kBase64Digits) values[digit] = value++;
  return values;
}();

std::string ToBase64(const Bytes& bytes) {
  std::string text;
  unsigned bits = 0;
  int pending = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= 6; pending -= 6)
      text += kBase64Digits[bits >> (pending - 6) & 63];
  }
  // Leftover bits are filled up with zeros on the right. A single byte 255 gives digit 63, then 3
  // << 4 = 48, so the text is "/w" and the next line pads it to "/w==".
  if (pending > 0) text += kBase64Digits[bits << (6 - pending) & 63];
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

Bytes FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw Error("Its Base64 text is cut short");
  text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

  // Without padding, 2 digits hold 1 byte and 3 hold 2. The rounded-down size equals the number of
  // bytes the loop writes, so next stays within the buffer.
  Bytes bytes(text.size() * 3 / 4);
  std::uint8_t* next = bytes.data();
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char digit : text) {
    const int value = kDigitValues[digit];
    if (value < 0) throw Error("Its text is not Base64");
    // At most 6 bits wait from earlier digits, so the mask loses none that are still needed and
    // keeps the value small.
    bits = (bits & 0xFF) << 6 | value;
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    *next++ = static_cast<std::uint8_t>(bits >> bitCount);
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
    // The lower limit of 1 keeps a narrow side from reaching 0: 4 x 1 goes to 2 x 1 and then to 1
    // x 1, where the loop ends.
    level = level.Scaled(glm::max(level.Size() / 2, 1));
  }
}

Image StoredPhoto::Decode(const PhotoData& photo) {
  const auto [shorter, longer] = std::minmax(photo.width, photo.height);
  // Checked before any decoding, so a zero, negative or oversized side never reaches the image.
  if (shorter < 1 || longer > kLongestSide) {
    throw Error("Its size is {} x {}", photo.width, photo.height);
  }
  const IVec2 size(photo.width, photo.height);
  return Image::FromBytes(size, FromBase64(photo.savedPhoto)).FlippedVertically();
}

}  // namespace smithereens
