#pragma once

#include <array>
#include <span>

#include "engine/render/drawable.h"
#include "engine/ui/drawing/draw_list.h"
#include "engine/ui/graphics/graphic.h"

namespace smithereens {

class UiAtlas;

// Draws smooth-edged primitives, given in one object's space, into a draw list.
class UiPainter final : public DrawSink {
 public:
  UiPainter(UiDrawList& list, UiAtlas& atlas, Vec2 screenSize)
      : _list(list), _atlas(atlas), _screenSize(screenSize) {}

  void SetCanvas(const Mat4& worldToScreen, float scaleFactor);
  void SetSpace(const Mat4& localToWorld);
  void SetOpacity(float opacity) { _opacity = opacity; }
  void SetClip(const Rect& pixels) { _state.clip = pixels; }

  float PixelSize() const { return 1 / _pixelsPerUnit; }
  Rect ToPixels(const Rect& rect) const;
  bool Sees(const Rect& rect) const;

  // Keeps only what lies on the normal's side of the line through the point; two at most.
  void Cut(Vec2 point, Vec2 normal);
  void ClearCuts() { _cutCount = 0; }

  // A rounded rectangle; only as much of one as lies in `part`; a band inside the edge of one.
  void Box(const Rect& rect, float radius, const Gradient& fill);
  void BoxPart(const Rect& rect, float radius, const Gradient& fill, const Rect& part);
  void Frame(const Rect& rect, float radius, float width, const Gradient& fill);

  // A line with round ends.
  void Stroke(Vec2 from, Vec2 to, float width, Color color);

  // See Figure.
  void Fan(std::span<const Vec2> points, Vec2 center, Vec2 origin, const Gradient& fill);

  void Picture(const Sprite& sprite, const Rect& rect, PictureFit fit, float radius, Color tint);
  void Picture(const Texture& texture, const Rect& rect, PictureFit fit, float radius, Color tint);

  // `growth` is in em.
  void Glyph(char32_t code, Vec2 pen, float em, float growth, Color color);

  // Flat, unlit and untextured.
  void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material,
               Color tint) override;

 private:
  // A rounded box and its paint, of which Quad draws a piece.
  struct Brush {
    Rect rect;
    float radius = 0;
    Gradient fill;
    float band = 0;  // 0 for a solid one.
    Rect uv{};       // Over `rect`; empty for no picture.
  };

  bool CoversScreen(const Brush& brush) const;
  void Quad(const Brush& brush, const Rect& area);
  void Ring(const Brush& brush, const Rect& hole);
  void FitPicture(const Rect& rect, Vec2 size, Rect uv, PictureFit fit, float radius, Color tint);
  void Emit(std::span<const UiVertex> polygon);
  Rect WithFringe(const Rect& rect) const;
  Vec2 ToPixels(Vec2 point) const { return _origin + _axes * point; }
  Color Premultiplied(Color color) const;

  UiDrawList& _list;
  UiAtlas& _atlas;
  Vec2 _screenSize;
  UiDrawList::State _state;

  Mat4 _worldToScreen{1};
  float _canvasScale = 1;
  glm::mat2 _axes{1};
  Vec2 _origin;
  float _pixelsPerUnit = 1;
  float _opacity = 1;

  std::array<Vec3, 2> _cuts;  // Lines in pixels: a normal, and the distance along it.
  std::size_t _cutCount = 0;
};

}  // namespace smithereens
