#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace smithereens {

// Red, green, blue and alpha; not premultiplied.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color color) {
  const glm::u8vec4 bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

inline Color ToColor(Pixel pixel) { return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.f; }

// Pixels in memory, in rows from the top left. Any thread may load and work on images.
class Image {
 public:
  static constexpr std::int64_t kMaxPixels = 100'000'000;

  Image() = default;
  explicit Image(IVec2 size, Pixel fill = {});

  // Takes the first width x height x 4 bytes; throws if there are fewer.
  static Image FromBytes(IVec2 size, std::span<const std::uint8_t> rgba);

  // What a file may decode to whole: more than a photo needs on any screen of the game.
  static constexpr std::int64_t kMaxDecodedPixels = 4096 * 4096;

  // What a picture file may hold. It is well above any photo, so that nothing real is refused: a
  // 48-megapixel phone JPEG takes 10 to 25 MB, and the largest PNG decoded at all, of
  // kMaxDecodedPixels stored without compression, a little over 64 MiB. A larger file, such as a
  // video named .jpg, is never read, so what a folder holds cannot swell the memory.
  static constexpr std::int64_t kMaxFileBytes = 80 << 20;

  // A PNG, JPEG or WebP file, turned upright by its EXIF orientation and shrunk to fit `limit`,
  // keeping its proportions. A JPEG is decoded at the smallest of its cheap scales that still
  // covers the limit. Throws, naming the file, if it is anything else, is larger than
  // kMaxFileBytes, is cut short, or would decode to over kMaxDecodedPixels; the file's size is
  // judged before a byte is read, and its pixels before any is decoded.
  static Image Load(const std::filesystem::path& path, IVec2 limit = IVec2(kMaxPixels));

  // The same from the bytes of such a file, which do not name it.
  static Image Decode(std::string bytes, IVec2 limit = IVec2(kMaxPixels));

  // Fills `size` as far as the drawing's proportions allow. A side of 0 follows from the other;
  // both give the drawing's own size.
  static Image FromSvg(std::string_view svg, IVec2 size = {});

  void SavePng(const std::filesystem::path& path) const;
  void SaveJpeg(const std::filesystem::path& path, int quality = 90) const;

  IVec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  bool IsEmpty() const { return _pixels.empty(); }

  Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
  const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }
  std::span<const std::uint8_t> Bytes() const;

  // Filtered both ways, and without dark fringes beside clear pixels.
  Image Scaled(IVec2 size) const;

  // Scaled down, keeping its proportions, until it fits. One that fits is copied.
  Image ShrunkToFit(IVec2 limit) const;
  static IVec2 SizeToFit(IVec2 size, IVec2 limit);

  // What lies outside this image comes out clear.
  Image Cropped(IVec2 topLeft, IVec2 size) const;

  Image Turned(int clockwiseQuarters) const;
  Image FlippedVertically() const;
  // With its colours multiplied by their alpha, as the GPU blends them.
  Image Premultiplied() &&;

  bool operator==(const Image&) const = default;

 private:
  IVec2 _size{0};
  std::vector<Pixel> _pixels;
};

}  // namespace smithereens
