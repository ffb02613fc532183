#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace smithereens {

class Font;

// The room that a text is set in.
struct TextBox {
  Vec2 size;
  float fontSize = 0;
  float lineSpacing = 1;  // Em.
  bool wrap = false;
  bool shrinkToFit = false;

  bool operator==(const TextBox&) const = default;
};

// A text broken into lines. Lengths are in em, but for `fontSize`.
struct TextLayout {
  struct Letter {
    char32_t code;
    float x;  // From the start of its line.
  };

  struct Line {
    std::size_t begin;  // Its letters.
    std::size_t end;
    float width;
  };

  // Keeps its storage, so a changing text soon stops allocating.
  void Set(Font& font, std::string_view text, const TextBox& box);

  float Width() const;

  std::vector<Letter> letters;
  std::vector<Line> lines;
  float fontSize = 0;      // After shrinking.
  float naturalWidth = 0;  // Without wrapping.
};

}  // namespace smithereens
