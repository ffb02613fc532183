#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace smithereens {

// A stroke with round ends through some points. It faces the viewer and is lit like a tube.
class LineRenderer final : public Drawable {
 public:
  void Draw(DrawSink& sink) const override;

  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // Otherwise positions and widths are in the object's space.
  float width = 0.1f;
  Color color = kWhite;
  float outlineWidth = 0;  // Added on each side.
  Color outlineColor = kBlack;
  Material material;

 private:
  mutable Mesh _stroke;  // Kept for its storage.
};

}  // namespace smithereens
