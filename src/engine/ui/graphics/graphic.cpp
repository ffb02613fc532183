/*
 * Paints images by breaking them into the painter's boxes, frames, fans, strokes and pictures,
 * from back to front. ImageGraphic::Paint prefers the state skin to its own and picks the painting
 * by the kind of skin. For a fill amount between 0 and 1 it first sets cuts on the painter; they
 * stay in force across calls, so they are cleared after the painting they are meant for.
 */
#include "engine/ui/graphics/graphic.h"

#include <algorithm>

#include "engine/ui/drawing/painter.h"

namespace smithereens {
namespace {

constexpr Color kGloss = Rgb(0xFFFFFF, 0.45f);

Rect Inset(const Rect& rect, float by) { return {rect.min + by, rect.max - by}; }

Gradient Tinted(const Gradient& gradient, Color tint) {
  return {gradient.top * tint, gradient.bottom * tint};
}

void PaintPanel(UiPainter& painter, Rect rect, const PanelStyle& style, float sink, Color tint) {
  // The top and the lip give way by the same amount, so the face moves down at its full height
  // while the bottom edge stays. A lip of 10 with a sink of 4 leaves 6.
  rect.max.y -= sink;
  const float lip = style.lip - sink;
  // Caps the radius at half the shorter side: kFullyRound on 200 by 80 becomes 40.
  const float radius = std::min({style.radius, rect.Size().x / 2, rect.Size().y / 2});

  // The face and the lip reach a little under the outline, so that nothing shows between them.
  const float inset = std::max(style.outline - painter.PixelSize(), style.outline / 2);
  const Rect inner = Inset(rect, inset);
  const float innerRadius = std::max(radius - inset, 0.f);
  const Rect face{inner.min + Vec2(0, lip), inner.max};

  if (lip > 0) {
    // Above the face's lower corners the face spans the full width, so the lip stops a pixel past
    // them.
    const float shownTop = std::min(face.min.y + innerRadius + painter.PixelSize(), inner.max.y);
    painter.BoxPart(inner, innerRadius, {style.lipColor * tint},
                    {inner.min, {inner.max.x, shownTop}});
  }
  if (style.frame > 0) {
    // The part hidden under the outline is added to the band: frame 10, outline 4 and inset 3 give
    // 11.
    painter.Frame(face, innerRadius, style.frame + style.outline - inset, Tinted(style.face, tint));
  } else {
    painter.Box(face, innerRadius, Tinted(style.face, tint));
  }
  if (style.gloss > 0) {
    const float top = rect.max.y - style.glossInset.y;
    const float side = style.glossInset.x;
    painter.Box({{rect.min.x + side, top - style.gloss}, {rect.max.x - side, top}}, kFullyRound,
                {kGloss * tint});
  }
  if (style.innerOutline > 0) {
    const float depth = style.outline + style.frame - painter.PixelSize();
    painter.Frame(Inset(rect, depth), std::max(radius - depth, 0.f),
                  style.innerOutline + painter.PixelSize(), {style.outlineColor * tint});
  }
  if (style.outline > 0) painter.Frame(rect, radius, style.outline, {style.outlineColor * tint});
}

void PaintFigure(UiPainter& painter, const Figure& figure, Vec2 origin, Color tint) {
  painter.Fan(figure.points, figure.center, origin, Tinted(figure.fill, tint));
  if (figure.outline <= 0 || figure.points.empty()) return;
  // Starting from the last point makes the first stroke close the polygon.
  Vec2 from = figure.points.back();
  for (const Vec2& to : figure.points) {
    painter.Stroke(origin + from, origin + to, figure.outline, figure.outlineColor * tint);
    from = to;
  }
}

}  // namespace

void ImageGraphic::Paint(UiPainter& painter, const Rect& rect) const {
  const Skin& shown = _stateSkin ? *_stateSkin : skin;
  const auto paint = [&](const Rect& area) {
    if (const auto* panel = std::get_if<PanelStyle>(&shown)) {
      PaintPanel(painter, area, *panel, _sink, color);
    } else if (const auto* sprite = std::get_if<Sprite>(&shown)) {
      // A null list of figures draws nothing.
      painter.Picture(*sprite, area, fit, cornerRadius, color);
    } else if (const Figures& figures = std::get<Figures>(shown)) {
      for (const Figure& figure : *figures) PaintFigure(painter, figure, area.Center(), color);
    }
  };

  if (fillAmount >= 1) return paint(rect);
  if (fillAmount <= 0) return;

  const Vec2 fillEnd(Lerp(rect.min.x, rect.max.x, fillAmount), rect.max.y);
  if (fillMethod == FillMethod::Radial) {
    // A half at a time, since what lies between two cuts is convex.
    for (const float from : {0.f, 180.f}) {
      const float to = std::min(fillAmount * 360, from + 180);
      if (to <= from) break;
      // A cut keeps the side its direction points to. At 0.75 the first pass keeps the right half;
      // the second runs from 180 to 270 degrees, where a cut to the left and one downwards leave
      // the lower left quarter.
      painter.Cut(rect.Center(), PointOnCircle(from + 90, 1));
      if (to < from + 180) painter.Cut(rect.Center(), PointOnCircle(to - 90, 1));
      paint(rect);
      painter.ClearCuts();
    }
  } else if (const auto* panel = std::get_if<PanelStyle>(&shown)) {
    // Shorter than its two round ends, it is cut instead.
    const float shortest = std::min(panel->radius, rect.Size().y / 2) * 2;
    // With radius 20 and a height of 80 the shortest panel is 40 wide. A fill that ends at 15 is
    // painted 40 wide and cut at 15, so the round end keeps its shape.
    if (fillEnd.x < rect.min.x + shortest) painter.Cut(fillEnd, {-1, 0});
    paint({rect.min, {std::max(fillEnd.x, rect.min.x + shortest), rect.max.y}});
  } else {
    painter.Cut(fillEnd, {-1, 0});
    paint(rect);
  }
  painter.ClearCuts();
}

void RawImage::Paint(UiPainter& painter, const Rect& rect) const {
  painter.Picture(texture, rect, fit, cornerRadius, color);
}

}  // namespace smithereens
