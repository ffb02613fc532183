#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace smithereens {

// A shared, unchanging picture made at run time, or none. It reaches the GPU when first drawn and
// leaves it with its last copy. Texture coordinates run from (0, 0) at its lower left.
class Texture {
 public:
  Texture() = default;
  explicit Texture(Image image) : _image(std::make_shared<const Image>(std::move(image))) {}

  explicit operator bool() const { return _image != nullptr; }
  bool operator==(const Texture&) const = default;  // Identity, not content.

  const Image& GetImage() const { return *_image; }
  IVec2 Size() const { return _image ? _image->Size() : IVec2(0); }
  int Width() const { return Size().x; }
  int Height() const { return Size().y; }

 private:
  friend class Gpu;

  std::shared_ptr<const Image> _image;
};

// Names a picture among the assets, such as "icons/coin.svg", or none. Copies do not allocate.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name)
      : _name(name.empty() ? nullptr : std::make_shared<const std::string>(name)) {}

  explicit operator bool() const { return _name != nullptr; }
  bool operator==(const Sprite& other) const { return Name() == other.Name(); }

  std::string_view Name() const { return _name ? std::string_view(*_name) : std::string_view(); }

 private:
  std::shared_ptr<const std::string> _name;
};

}  // namespace smithereens
