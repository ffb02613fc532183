#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace smithereens {

class World;

// One texture that holds the glyphs and sprites in use, each put there when first drawn.
class UiAtlas {
 public:
  struct Entry {
    Rect uv;      // `min` belongs to the picture's lower left.
    Rect bounds;  // Em from the pen for a glyph, and pixels for a sprite.
  };

  UiAtlas(World& world, IVec2 size);

  // Null when there is nothing to draw, or no room. A sprite that cannot be loaded is logged the
  // first time, and is null until it loads, which it is tried again for once a second of the
  // world's time, as when the machine had no file to spare.
  const Entry* Glyph(char32_t code);
  const Entry* Picture(const Sprite& sprite, float longestSideInPixels);

  // Whether something found no room since the last Clear.
  bool HasOverflowed() const { return _overflowed; }
  void Clear();

  const GlTexture& GetTexture() const { return _texture; }

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  // A sprite at one of the sizes it has been needed in.
  struct Rendition {
    float side;
    Entry entry;
  };

  std::optional<Entry> Store(const Image& image);
  std::optional<IVec2> Allocate(IVec2 size);
  Image Render(const Sprite& sprite, int side) const;

  World& _world;
  GlTexture _texture;
  std::vector<Shelf> _shelves;
  std::map<char32_t, std::optional<Entry>> _glyphs;
  int _glyphsOf = 0;  // The version of the font that they were made from.
  std::map<std::string, std::vector<Rendition>, std::less<>> _sprites;
  // Each with the world's time when it may be tried again. Kept through a Clear.
  std::map<std::string, double, std::less<>> _unloadable;
  bool _overflowed = false;
};

}  // namespace smithereens
