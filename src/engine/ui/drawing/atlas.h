#pragma once

#include <map>
#include <set>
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
  // first time, and is null from then on.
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
  std::map<std::string, std::vector<Rendition>, std::less<>> _sprites;
  std::set<std::string, std::less<>> _unloadable;  // Kept through a Clear.
  bool _overflowed = false;
};

}  // namespace smithereens
