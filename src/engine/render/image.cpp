/*
 * Builds pictures in memory and derives new ones from them. Cropping, turning and flipping start
 * from a clear image of the resulting size, whose constructor refuses impossible sizes, and copy
 * pixels into it. Scaling works out weights for each axis and blends in premultiplied floats,
 * while premultiplying rewrites the bytes in place.
 */
#include "engine/render/image.h"

#include <algorithm>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// The source pixels that make up one scaled pixel along an axis.
struct Footprint {
  int first = 0;
  std::vector<float> weights;  // They add up to 1.
};

// A tent filter, as wide as a source pixel or a scaled one, whichever is wider.
std::vector<Footprint> Footprints(int from, int to) {
  const double step = static_cast<double>(from) / to;
  const double radius = std::max(step, 1.0);
  std::vector<Footprint> all(to);
  for (int i = 0; i < to; ++i) {
    // Pixel centres lie at halves, hence the two shifts. From 4 pixels to 2, step and radius are 2
    // and the first centre is 0.5, so pixels 0 to 2 weigh 0.75, 0.75 and 0.25 before the division
    // by their sum.
    const double center = (i + 0.5) * step - 0.5;
    const int last = std::min(static_cast<int>(std::floor(center + radius)), from - 1);
    auto& [first, weights] = all[i];
    first = std::max(static_cast<int>(std::ceil(center - radius)), 0);
    float sum = 0;
    for (int at = first; at <= last; ++at) {
      sum += weights.emplace_back(1 - std::abs(at - center) / radius);
    }
    // At the borders part of the tent is cut off, and without this they would come out darker and
    // clearer.
    for (float& weight : weights) weight /= sum;
  }
  return all;
}

// Colour times alpha, all in 0..1, so that a clear pixel adds nothing to a blend whatever colour
// it holds.
Color Weighted(Pixel pixel) {
  return Color(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / (255.f * 255.f));
}

Pixel Unweighted(Color color) {
  return color.a > 0 ? ToPixel({Vec3(color) / color.a, color.a}) : Pixel();
}

}  // namespace

Image::Image(IVec2 size, Pixel fill) : _size(size) {
  // Multiplied in 64 bits, as two large sides would overflow an int. A side of 0 is allowed and
  // gives an empty image.
  if (size.x < 0 || size.y < 0 || std::int64_t{size.x} * size.y > kMaxPixels) {
    throw Error("A picture cannot be {} x {} pixels", size.x, size.y);
  }
  _pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Image Image::FromBytes(IVec2 size, std::span<const std::uint8_t> rgba) {
  // The division drops an incomplete last pixel: 15 bytes count as 3 pixels.
  if (std::int64_t{size.x} * size.y > std::ssize(rgba) / 4) {
    throw Error("{} bytes are too few for {} x {} pixels", rgba.size(), size.x, size.y);
  }
  Image image(size);
  std::ranges::copy(std::as_bytes(rgba).first(image.Bytes().size()),
                    std::as_writable_bytes(image.Pixels()).begin());
  return image;
}

std::span<const std::uint8_t> Image::Bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * sizeof(Pixel)};
}

Image Image::Scaled(IVec2 size) const {
  if (size == _size) return *this;
  Image scaled(size);
  // Footprints needs at least one source pixel and divides by the new side, so neither may be 0.
  // An empty image scales to a clear one.
  if (IsEmpty() || scaled.IsEmpty()) return scaled;

  const std::vector<Footprint> columns = Footprints(_size.x, size.x);
  const std::vector<Footprint> rows = Footprints(_size.y, size.y);
  // One row of blended source rows is held at a time; it is then blended across into the scaled
  // row.
  std::vector<Color> row(_size.x);
  for (int y = 0; y < size.y; ++y) {
    std::ranges::fill(row, kClear);
    for (int from = rows[y].first; const float weight : rows[y].weights) {
      for (int x = 0; x < _size.x; ++x) row[x] += Weighted(At(x, from)) * weight;
      ++from;
    }
    for (int x = 0; x < size.x; ++x) {
      Color sum = kClear;
      for (int from = columns[x].first; const float weight : columns[x].weights) {
        sum += row[from++] * weight;
      }
      scaled.At(x, y) = Unweighted(sum);
    }
  }
  return scaled;
}

Image Image::ShrunkToFit(IVec2 limit) const {
  return IsEmpty() ? *this : Scaled(SizeToFit(_size, limit));
}

IVec2 Image::SizeToFit(IVec2 size, IVec2 limit) {
  const Vec2 room = Vec2(limit) / Vec2(size);
  // The tighter side decides, and 1 forbids enlarging: 4000 x 3000 into 1000 x 1000 gives 0.25, so
  // 1000 x 750. A side that rounds to 0 is raised to 1.
  const float scale = std::min({room.x, room.y, 1.f});
  return glm::max(IVec2(glm::round(Vec2(size) * scale)), 1);
}

Image Image::Cropped(IVec2 topLeft, IVec2 size) const {
  Image cropped(size);
  const IVec2 from = glm::max(topLeft, 0);
  const IVec2 to = glm::min(topLeft + size, _size);
  // Without the test of x, a crop wholly to one side would copy a negative count.
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    std::copy_n(&At(from.x, y), to.x - from.x, &cropped.At(from.x - topLeft.x, y - topLeft.y));
  }
  return cropped;
}

Image Image::Turned(int clockwiseQuarters) const {
  const int quarters = clockwiseQuarters & 3;
  Image turned(quarters % 2 ? IVec2(_size.y, _size.x) : _size);
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) {
      const IVec2 far = _size - 1 - IVec2(x, y);
      // Where the pixel goes after 0, 1, 2 and 3 quarters. In a 3 x 2 image one quarter takes (0,
      // 0) to (1, 0), the top right of the 2 x 3 result.
      const IVec2 places[] = {{x, y}, {far.y, x}, far, {y, far.x}};
      turned.At(places[quarters].x, places[quarters].y) = At(x, y);
    }
  }
  return turned;
}

Image Image::FlippedVertically() const {
  Image flipped(_size);
  // An image with a height but no width has no pixel for At to refer to.
  for (int y = 0; y < _size.y && !IsEmpty(); ++y) {
    std::copy_n(&At(0, y), _size.x, &flipped.At(0, _size.y - 1 - y));
  }
  return flipped;
}

// Works on its own pixels and gives them away, so the caller must hand over the image. Adding 127
// rounds to the nearest: 201 at alpha 128 gives 101, not 100.
Image Image::Premultiplied() && {
  for (Pixel& pixel : _pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = (*channel * pixel.a + 127) / 255;
    }
  }
  return std::move(*this);
}

}  // namespace smithereens
