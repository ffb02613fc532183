/*
 * Builds tiny pictures in memory from hex, and variants of the JPEG made by patching its header
 * bytes.
 */
#pragma once

#include <fmt/core.h>

#include <string>

namespace smithereens {

// Takes two digits for each byte; a pair that does not start with a hex digit makes stoi throw.
inline std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// Both are 16 x 8 and black, with the top left quarter white.
inline const std::string kJpeg = FromHex(
    "ffd8ffe000104a46494600010100000100010000ffdb0043000d090a0b0a080d0b0a0b0e0e0d0f132015131212"
    "13271c1e17202e2931302e292d2c333a4a3e333646372c2d405741464c4e525352323e5a615a50604a51524fff"
    "c0000b080008001001011100ffc4001500010100000000000000000000000000000007ffc40018100002030000"
    "0000000000000000000000001765a4e2ffda0008010100003f0037206e60981fffd9");
inline const std::string kWebP = FromHex(
    "524946462a000000574542505650384c1e0000002f0fc001000f30fff33ffff31f785090b60133ffa6ff3c44f4"
    "7f0288f501");

inline std::string JpegWithOrientation(int orientation, std::string jpeg = kJpeg) {
  // The value fills four digits, so 6 becomes 0006. The segment goes in after the two bytes of the
  // start marker.
  const std::string exif = FromHex(fmt::format(
      "ffe100224578696600004d4d002a00000008000101120003000000010{:03x}000000000000", orientation));
  return jpeg.insert(2, exif);
}

// Its data is that of kJpeg.
inline std::string JpegClaiming(int width, int height) {
  // Bytes 94 to 97 of kJpeg hold the height and then the width, two bytes each, high byte first.
  return std::string(kJpeg).replace(94, 4, FromHex(fmt::format("{:04x}{:04x}", height, width)));
}

}  // namespace smithereens
