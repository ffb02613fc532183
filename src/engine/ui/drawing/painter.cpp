/*
 * Turns shapes in an object's space into polygons in pixels, whose vertices carry what the shader
 * needs to round, hollow and soften them. Opacity, clip, cuts and space persist from call to call,
 * and SetCanvas has to come before SetSpace, which multiplies by its matrix. Boxes, frames and
 * pictures go through Quad, the other shapes build their own vertices, and all of them reach the
 * draw list through Emit, which applies the cuts.
 */
#include "engine/ui/drawing/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/graphics/font.h"

namespace smithereens {
namespace {

// From this many pixels on, the plain shader saves more than its own draw call costs.
constexpr float kLargeArea = 50'000;

// How far a rounded corner reaches in from the sides, as a share of its radius.
constexpr float kCornerDepth = 0.2929f;

// Lets a box that misses the screen's edge by a hair still count as covering it.
constexpr float kRoundingError = 1 / 512.f;  // Pixels.

// In order around the rectangle, which both CutPolygon and the draw list's triangle fan rely on.
std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

// A larger radius would make the core in Quad negative.
float LimitRadius(const Rect& rect, float radius) {
  return std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
}

Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  return to.min + (point - from.min) / from.Size() * to.Size();
}

UiVertex Mix(const UiVertex& a, const UiVertex& b, float share) {
  // The edge is not blended, because all the corners of one polygon share the same values.
  return {Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share),
          Lerp(a.color, b.color, share), Lerp(a.box, b.box, share), a.edge};
}

// Room for a quad after two cuts.
using Polygon = std::array<UiVertex, 8>;

// Walks the outline and keeps the corners on the line's positive side, adding a new one wherever
// an edge crosses it. The result points into `kept`, which has to outlive it. A convex polygon
// gains at most one corner for each cut, so a quad ends with six at most.
std::span<const UiVertex> CutPolygon(std::span<const UiVertex> polygon, Vec3 line, Polygon& kept) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& from = polygon[i];
    const UiVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(Vec2(line), from.position) - line.z;
    const float toSide = glm::dot(Vec2(line), to.position) - line.z;
    if (fromSide >= 0) kept[count++] = from;
    // Sides of 3 and -1 put the new corner at 0.75 of the way. A corner right on the line makes
    // the product 0 and is not added twice.
    if (fromSide * toSide < 0) kept[count++] = Mix(from, to, fromSide / (fromSide - toSide));
  }
  return {kept.data(), count};
}

}  // namespace

void UiPainter::SetCanvas(const Mat4& worldToScreen, float scaleFactor) {
  _worldToScreen = worldToScreen;
  _canvasScale = scaleFactor;
}

void UiPainter::SetSpace(const Mat4& localToWorld) {
  const Mat4 toScreen = _worldToScreen * localToWorld;
  _axes = glm::mat2(toScreen);
  _origin = toScreen[3];
  // The square root of the area's scale: stretched by 2 and by 8, a unit counts as 4 pixels. The
  // floor keeps PixelSize finite for an object scaled to nothing.
  _pixelsPerUnit = std::max(std::sqrt(std::abs(glm::determinant(_axes))), 1e-6f);
}

Rect UiPainter::ToPixels(const Rect& rect) const {
  const Vec2 center = ToPixels(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // The upright bounds of a turned rectangle: a square with a half side of 10, turned by 45
  // degrees, reaches about 14.1.
  const Vec2 reach = glm::abs(_axes[0] * half.x) + glm::abs(_axes[1] * half.y);
  return {center - reach, center + reach};
}

// Errs towards true, since it tests the upright bounds of a turned rectangle and leaves the cuts
// out.
bool UiPainter::Sees(const Rect& rect) const {
  if (IsEmpty(rect)) return false;
  const Rect pixels = ToPixels(rect);
  return !IsEmpty({glm::max(pixels.min, _state.clip.min), glm::min(pixels.max, _state.clip.max)});
}

void UiPainter::Cut(Vec2 point, Vec2 normal) {
  const Vec2 direction = _axes * normal;
  // Stored in pixels, so a cut holds through later calls of SetSpace until ClearCuts. The normal
  // need not have unit length, as CutPolygon uses only signs and ratios. A third cut makes `at`
  // throw.
  _cuts.at(_cutCount++) = Vec3(direction, glm::dot(direction, ToPixels(point)));
}

void UiPainter::Box(const Rect& rect, float radius, const Gradient& fill) {
  if (!Sees(rect) || (fill.top.a <= 0 && fill.bottom.a <= 0)) return;
  const Brush brush{rect, LimitRadius(rect, radius), fill};
  if (CoversScreen(brush)) {
    // Whatever was added before would be hidden, so it is dropped instead of drawn.
    _list.Clear();
    _list.coversScreen = true;
  }
  // Inset by this much, the corners of `inside` just clear the rounding: a radius of 20 takes 5.86
  // and one pixel more for the soft edge.
  const float rim = brush.radius * kCornerDepth + PixelSize();
  const Rect inside{rect.min + rim, rect.max - rim};
  const Vec2 pixels = inside.Size() * _pixelsPerUnit;
  if (IsEmpty(inside) || pixels.x * pixels.y < kLargeArea) return Quad(brush, WithFringe(rect));

  // The middle has neither rounding nor fringe, so its colour is enough. The flag is part of the
  // lasting state and has to be reset before the ring, which needs the full shader.
  _state.plain = true;
  Quad(brush, inside);
  _state.plain = false;
  Ring(brush, inside);
}

void UiPainter::BoxPart(const Rect& rect, float radius, const Gradient& fill, const Rect& part) {
  if (Sees(part)) Quad({rect, LimitRadius(rect, radius), fill}, WithFringe(part));
}

void UiPainter::Frame(const Rect& rect, float radius, float width, const Gradient& fill) {
  if (!Sees(rect)) return;
  const Brush brush{rect, LimitRadius(rect, radius), fill, width};
  // The hole's own corners are rounded by what the width leaves of the radius: 12 with a width of
  // 4 gives 4 + 8 * 0.2929, about 6.34, and a pixel. Leaving the hole out saves shading pixels
  // that would stay clear.
  const float rim = width + std::max(brush.radius - width, 0.f) * kCornerDepth + PixelSize();
  const Rect hole{rect.min + rim, rect.max - rim};
  IsEmpty(hole) ? Quad(brush, WithFringe(rect)) : Ring(brush, hole);
}

void UiPainter::Stroke(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 center = ToPixels((from + to) * 0.5f);
  const Vec2 toEnd = ToPixels(to) - center;
  const float halfLength = glm::length(toEnd);
  // Two equal points have no direction; any will do, and the line becomes a dot.
  const Vec2 along = halfLength > 0 ? toEnd / halfLength : Vec2(1, 0);
  const float reach = width * _pixelsPerUnit / 2 + 0.5f;
  const Vec2 half(halfLength + reach, reach);

  std::array<UiVertex, 4> quad;
  const auto corners = Corners({-half, half});
  for (std::size_t i = 0; i < 4; ++i) {
    quad[i].position = center + along * corners[i].x + Vec2(-along.y, along.x) * corners[i].y;
    quad[i].color = Premultiplied(color);
    // The box is a segment without thickness, so a constant distance from it gives the round ends.
    quad[i].box = Vec4(corners[i], halfLength, 0);
    quad[i].edge.z = reach;
  }
  Emit(quad);
}

void UiPainter::Fan(std::span<const Vec2> points, Vec2 center, Vec2 origin, const Gradient& fill) {
  if (points.empty() || (fill.top.a <= 0 && fill.bottom.a <= 0)) return;
  const auto [bottom, top] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
  const auto vertexAt = [&, low = bottom.y, high = top.y](Vec2 point) {
    const Color color = Lerp(fill.bottom, fill.top, InverseLerp(low, high, point.y));
    return UiVertex{ToPixels(origin + point), {}, Premultiplied(color)};
  };

  // Starting from the last point closes the outline.
  Vec2 from = points.back();
  for (const Vec2& to : points) {
    std::array triangle{vertexAt(center), vertexAt(from), vertexAt(to)};
    from = to;

    // It fades out over the last pixel before its outer edge.
    const Vec2 along = Normalize(triangle[2].position - triangle[1].position);
    const Vec2 outwards = triangle[1].position - triangle[0].position;
    const float height = std::abs(along.x * outwards.y - along.y * outwards.x);
    // The first corner, the centre, keeps 0, so `box.x` grows to `height` at the outer edge. The
    // sides shared with neighbouring triangles get no fade, which would show as seams.
    triangle[1].box.x = triangle[2].box.x = height;
    for (UiVertex& vertex : triangle) vertex.edge.z = height;
    Emit(triangle);
  }
}

void UiPainter::Picture(const Sprite& sprite, const Rect& rect, PictureFit fit, float radius,
                        Color tint) {
  if (!sprite || !Sees(rect)) return;

  // While it grows from nothing it uses the rendition that it will end at.
  const float side =
      std::max(rect.Size().x, rect.Size().y) * std::max(_pixelsPerUnit, _canvasScale);
  // Used at once, because a later Picture call may grow the vector that holds the entry.
  if (const UiAtlas::Entry* entry = _atlas.Picture(sprite, side)) {
    FitPicture(rect, entry->bounds.Size(), entry->uv, fit, radius, tint);
  }
}

void UiPainter::Picture(const Texture& texture, const Rect& rect, PictureFit fit, float radius,
                        Color tint) {
  if (!texture || !Sees(rect)) return;
  _state.texture = texture;
  FitPicture(rect, texture.Size(), {{0, 0}, {1, 1}}, fit, radius, tint);
  // Reset, or the shapes that follow would sample this texture instead of the atlas.
  _state.texture = {};
}

void UiPainter::Glyph(char32_t code, Vec2 pen, float em, float growth, Color color) {
  const UiAtlas::Entry* entry = _atlas.Glyph(code);
  if (!entry) return;

  const float pixelsPerEm = em * _pixelsPerUnit;
  // The part of the glyph's margin that neither the growth nor half a pixel of soft edge needs. It
  // trims the quad here and sets the bias below, so the two have to change together.
  const float spare = std::max(GlyphField::kReach - growth - 0.5f / pixelsPerEm, 0.f);
  const Rect shown{entry->bounds.min + spare, entry->bounds.max - spare};
  if (!Sees({pen + shown.min * em, pen + shown.max * em})) return;

  std::array<UiVertex, 4> quad;
  const auto corners = Corners(shown);
  for (std::size_t i = 0; i < 4; ++i) {
    quad[i].position = ToPixels(pen + corners[i] * em);
    quad[i].uv = Remap(corners[i], entry->bounds, entry->uv);
    quad[i].color = Premultiplied(color);
    quad[i].edge.x = GlyphField::kRange * pixelsPerEm;
    quad[i].edge.y = -spare * pixelsPerEm;
  }
  Emit(quad);
}

void UiPainter::AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material,
                        Color tint) {
  const Mat4 toScreen = _worldToScreen * toWorld;
  const auto vertexAt = [&](std::size_t index) {
    const Vertex& vertex = mesh.vertices[mesh.indices[index]];
    Color color = Premultiplied(vertex.color * material.color * tint);
    // Cleared only after the colour was multiplied by it: premultiplied blending then adds the
    // colour without dimming what lies behind.
    if (material.blend == Blend::Additive) color.a = 0;
    return UiVertex{toScreen * Vec4(vertex.position, 1), {}, color};
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::array triangle{vertexAt(i), vertexAt(i + 1), vertexAt(i + 2)};
    const Vec2 a = triangle[1].position - triangle[0].position;
    const Vec2 b = triangle[2].position - triangle[0].position;
    // A single-sided triangle is dropped when it faces away or has no area.
    if (material.doubleSided || a.x * b.y < a.y * b.x) Emit(triangle);
  }
}

bool UiPainter::CoversScreen(const Brush& brush) const {
  const bool isOpaque = std::min(brush.fill.top.a, brush.fill.bottom.a) * _opacity >= 1;
  const bool isUpright = _axes[0].y == 0 && _axes[1].x == 0;
  // A cut, a rounded corner or a turn could leave some of the screen bare.
  if (!isOpaque || !isUpright || brush.radius > 0 || _cutCount > 0) return false;
  return std::ranges::all_of(std::array{ToPixels(brush.rect), _state.clip}, [&](const Rect& area) {
    return area.Contains(Vec2(kRoundingError)) && area.Contains(_screenSize - kRoundingError);
  });
}

void UiPainter::Quad(const Brush& brush, const Rect& area) {
  const float radius = brush.radius * _pixelsPerUnit;
  // Half the box without its rounding: 100 by 40 units at 2 pixels each with a radius of 10 gives
  // 80 by 20.
  const Vec2 core = brush.rect.Size() * (_pixelsPerUnit / 2) - radius;
  const bool hasPicture = brush.uv != Rect();

  std::array<UiVertex, 4> quad;
  const auto corners = Corners(area);
  for (std::size_t i = 0; i < 4; ++i) {
    const float height = InverseLerp(brush.rect.min.y, brush.rect.max.y, corners[i].y);
    UiVertex& vertex = quad[i];
    vertex.position = ToPixels(corners[i]);
    vertex.uv = Remap(corners[i], brush.rect, brush.uv);
    vertex.color = Premultiplied(Lerp(brush.fill.bottom, brush.fill.top, height));
    vertex.box = Vec4((corners[i] - brush.rect.Center()) * _pixelsPerUnit, core);
    // Without a picture the scale is 0 and the bias 1, so the texel does not matter. The default
    // in `w` lies so far inside that there is no hole.
    vertex.edge = Vec4(hasPicture, !hasPicture, radius + 0.5f, vertex.edge.w);
    if (brush.band > 0) vertex.edge.w = vertex.edge.z - brush.band * _pixelsPerUnit;
  }
  Emit(quad);
}

void UiPainter::Ring(const Brush& brush, const Rect& hole) {
  // The strips meet without overlapping, since a translucent fill would show double where they
  // did. Each gets the whole brush, so gradient and rounding run on across them.
  const Rect all = WithFringe(brush.rect);
  Quad(brush, {all.min, {all.max.x, hole.min.y}});
  Quad(brush, {{all.min.x, hole.max.y}, all.max});
  Quad(brush, {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
  Quad(brush, {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}});
}

void UiPainter::FitPicture(const Rect& rect, Vec2 size, Rect uv, PictureFit fit, float radius,
                           Color tint) {
  // For a picture of 100 by 50 in a square of 200 the scales are 2 and 4. Contain shows it at 200
  // by 100 in the middle; Cover fills the square with the middle half of its width.
  const Vec2 scales = rect.Size() / size;
  Rect shown = rect;
  if (fit == PictureFit::Contain) {
    const Vec2 half = size * std::min(scales.x, scales.y) * 0.5f;
    shown = {rect.Center() - half, rect.Center() + half};
  } else if (fit == PictureFit::Cover) {
    const Vec2 half = uv.Size() * scales / std::max(scales.x, scales.y) * 0.5f;
    uv = {uv.Center() - half, uv.Center() + half};
  }
  // Drawn without a fringe, so that the corners land exactly on those of `uv` and not beyond the
  // picture.
  Quad({.rect = shown, .radius = LimitRadius(shown, radius), .fill = {tint}, .uv = uv}, shown);
}

void UiPainter::Emit(std::span<const UiVertex> polygon) {
  if (_cutCount == 0) return _list.Add(polygon, _state);
  // One buffer for each cut, as the second reads the first's result while it writes its own.
  std::array<Polygon, 2> kept;
  for (std::size_t i = 0; i < _cutCount; ++i) polygon = CutPolygon(polygon, _cuts[i], kept[i]);
  _list.Add(polygon, _state);
}

Rect UiPainter::WithFringe(const Rect& rect) const {
  // Half a pixel more on each side gives the soft edge room, matching the 0.5 that Quad adds to
  // the radius.
  return {rect.min - PixelSize() / 2, rect.max + PixelSize() / 2};
}

Color UiPainter::Premultiplied(Color color) const {
  // An alpha of 0.5 at an opacity of 0.5 scales the colour by 0.25, which also becomes its alpha.
  return WithAlpha(color, 1) * Clamp01(color.a * _opacity);
}

}  // namespace smithereens
