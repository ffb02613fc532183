#pragma once

#include <map>
#include <memory>

#include "engine/render/image.h"

namespace smithereens {

class Assets;
class World;

// The outline of a glyph as a distance field, from which it can be drawn at any size and weight.
struct GlyphField {
  static constexpr float kPixelsPerEm = 64;
  static constexpr float kReach = 0.2f;   // Em outside the outline at which the field is 0.
  static constexpr float kRange = 0.28f;  // Em over which it rises to 1.

  Image image;  // The same in all four channels; empty for a space.
  Rect bounds;  // Of the image, in em from the pen.
};

// The one typeface. Lengths are in em. A system of the world.
class Font {
 public:
  static constexpr float kCapHeight = 0.7f;
  static constexpr float kLetterSpacing = 0.02f;

  // Throws, naming the file, unless it reads and every printable ASCII character of it loads.
  explicit Font(const Assets& assets);
  // One that cannot be read, as when the machine has no file to spare, is logged once and draws
  // nothing meanwhile; it is read again once a second of the world's time, as Version is asked.
  explicit Font(World& world);
  ~Font();
  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;

  float Advance(char32_t code);
  GlyphField MakeField(char32_t code);

  // Changes when the face does, so that what was laid out or drawn with the one before is done
  // again. Asking for it reads a font that could not be read again, once it is time.
  int Version();

 private:
  struct Face;

  void Read();

  std::unique_ptr<Face> _face;
  std::map<char32_t, float> _advances;
  World* _world = nullptr;  // Where a font that could not be read is read again.
  double _nextRead = 0;     // The world's time.
  int _version = 0;
};

}  // namespace smithereens
