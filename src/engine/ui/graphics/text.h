#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text_layout.h"

namespace smithereens {

// Weight comes from growing the glyphs, with round joins. Lengths are in em; growth and outline
// may each be up to 0.16.
struct TextStyle {
  float growth = 0.02f;
  float outline = 0;  // How far the glyphs are grown for the outline behind them.
  float drop = 0;     // The outline is drawn again this much lower.
  Color outlineColor = kBlack;
  bool underline = false;
};

enum class TextAlign { Left, Center, Right };

// UTF-8 text, its capitals centred on the height of its rectangle. `color` fills the glyphs; the
// outline takes only its alpha.
class TextGraphic : public Graphic {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text) { _text = text; }

  // Of the widest line at `fontSize`, without wrapping.
  float PreferredWidth() const;

  // The lines as they are shown in the present rectangle.
  const TextLayout& Layout() const;

  void Paint(UiPainter& painter, const Rect& rect) const override;

  float fontSize = 44;  // Canvas units in an em.
  TextStyle style;
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1.3f;  // Em between baselines.
  bool wrap = false;         // At spaces.
  bool shrinkToFit = true;

 private:
  const TextLayout& LayoutIn(Vec2 size) const;

  std::string _text;

  // The last layout and what it was made from.
  mutable TextLayout _layout;
  mutable std::string _laidOutText;
  mutable TextBox _laidOutBox;
  mutable int _laidOutFont = 0;  // Its version.
};

}  // namespace smithereens
