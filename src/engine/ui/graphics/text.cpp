/*
 * Lays out a text component and paints it as layers of glyphs. Painting and measuring both go
 * through LayoutIn, which keeps the last layout until the text, the box or the font's version
 * differs. The layout it returns is a reference to that cache, so a later call may change what it
 * holds.
 */
#include "engine/ui/graphics/text.h"

#include "engine/scene/world.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphics/font.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

constexpr float kUnderlineDepth = 0.22f;  // Em below the baseline.
constexpr float kUnderlineWidth = 0.09f;

}  // namespace

float TextGraphic::PreferredWidth() const { return Layout().naturalWidth * fontSize; }

const TextLayout& TextGraphic::Layout() const {
  return LayoutIn(Object().Get<RectTransform>().Size());
}

const TextLayout& TextGraphic::LayoutIn(Vec2 size) const {
  const TextBox box{size, fontSize, lineSpacing, wrap, shrinkToFit};
  Font& font = GetWorld().System<Font>();
  // Asked before the comparison, since asking may read the font anew and so change the version.
  const int version = font.Version();
  if (box != _laidOutBox || _text != _laidOutText || version != _laidOutFont) {
    _layout.Set(font, _text, box);
    _laidOutBox = box;
    _laidOutText = _text;
    _laidOutFont = version;
  }
  return _layout;
}

void TextGraphic::Paint(UiPainter& painter, const Rect& rect) const {
  const TextLayout& layout = LayoutIn(rect.Size());
  const float em = layout.fontSize;
  // Text may run out of its rectangle, so the visibility test widens it on all sides by the text's
  // longer extent.
  const Vec2 overhang(std::max(layout.Width(), layout.lines.size() * lineSpacing) * em);
  if (!painter.Sees({rect.min - overhang, rect.max + overhang})) return;

  // From the top of the first line's capitals to the last baseline. Three lines at 1.3 make 3.3
  // em, which puts the first baseline 0.95 em above the centre.
  const float height = Font::kCapHeight + (layout.lines.size() - 1.f) * lineSpacing;
  const float alignment = align == TextAlign::Left ? 0 : align == TextAlign::Right ? 1 : 0.5f;
  const auto paintLayer = [&](float growth, float drop, Color ink) {
    float baseline = rect.Center().y + (height / 2 - Font::kCapHeight - drop) * em;
    for (const TextLayout::Line& line : layout.lines) {
      const float left = Lerp(rect.min.x, rect.max.x - line.width * em, alignment);
      for (std::size_t i = line.begin; i < line.end; ++i) {
        const TextLayout::Letter& letter = layout.letters[i];
        painter.Glyph(letter.code, {left + letter.x * em, baseline}, em, growth, ink);
      }
      if (style.underline) {
        const float y = baseline - kUnderlineDepth * em;
        // Grows on both sides as the glyphs do: an outline of 0.1 over a growth of 0.02 widens
        // 0.09 to 0.25.
        const float width = kUnderlineWidth + 2 * (growth - style.growth);
        painter.Stroke({left, y}, {left + line.width * em, y}, width * em, ink);
      }
      baseline -= lineSpacing * em;
    }
  };

  if (style.outline > 0) {
    const Color ink = WithAlpha(style.outlineColor, style.outlineColor.a * color.a);
    if (style.drop > 0) paintLayer(style.outline, style.drop, ink);
    paintLayer(style.outline, 0, ink);
  }
  paintLayer(style.growth, 0, color);
}

}  // namespace smithereens
