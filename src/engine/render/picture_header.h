#pragma once

#include <cstdint>
#include <istream>

namespace smithereens {

enum class PictureFormat { Png, Jpeg, WebP };

// What a picture file says of itself, short of its pixels.
struct PictureHeader {
  PictureFormat format = PictureFormat::Png;
  std::int64_t width = 0;
  std::int64_t height = 0;
  int orientation = 1;  // As EXIF numbers them; 1 is upright.
  int scans = 0;        // Of a JPEG. With more than one, its decoder holds all of it at full size.
};

// Walks a PNG, JPEG or WebP file to its end in constant memory, since decoders allocate first and
// pad a file that stops early. Throws if it is none of these or is cut short.
PictureHeader ReadPictureHeader(std::istream& file);

}  // namespace smithereens
