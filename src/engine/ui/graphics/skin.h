#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

// Lengths are canvas units.
namespace smithereens {

struct Gradient {
  Color top = kWhite;
  Color bottom = top;

  bool operator==(const Gradient&) const = default;
};

// A radius that makes a pill of any rectangle and a disc of a square.
inline constexpr float kFullyRound = 1e6f;

// A rounded rectangle that fills its graphic: an outline around a face, which may stand on a lip.
// As it starts it is a plain white rectangle.
struct PanelStyle {
  Gradient face{};
  float radius = 0;
  float outline = 0;  // Its width, inside the rectangle.
  Color outlineColor = kBlack;
  float lip = 0;  // Its height, below the face.
  Color lipColor = kBlack;
  float frame = 0;  // Above 0 the face is only a band this wide inside the outline: a ring.

  // A pale strip along the top.
  float gloss = 0;  // Its height.
  Vec2 glossInset{26, 14};

  float innerOutline = 0;  // Around a ring's hole.

  bool operator==(const PanelStyle&) const = default;
};

// A filled and outlined polygon, every corner of which can be seen from `center`.
struct Figure {
  std::vector<Vec2> points;
  Vec2 center{};
  Gradient fill{};
  float outline = 0;  // Its width, centred on the edge, with round joins.
  Color outlineColor = kBlack;
};

// Figures, back to front, around the centre of their graphic and at their own size.
using Figures = std::shared_ptr<const std::vector<Figure>>;

Figures MakeFigures(std::vector<Figure> figures);

// Around the origin; the angle runs clockwise from straight up.
Vec2 PointOnCircle(float degrees, float radius);

// Wedges that spread from the origin, as wide as the gaps between them.
Figures MakeRays(int count, float radius, Color color);

// All that an image can show, as one value that can be swapped for another.
using Skin = std::variant<PanelStyle, Sprite, Figures>;

}  // namespace smithereens
