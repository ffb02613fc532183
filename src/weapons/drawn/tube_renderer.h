#pragma once

#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"

namespace smithereens {

class MeshRenderer;

// Shows an open-ended tube around a line of points.
class TubeRenderer final : public Component {
 public:
  void Validate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The points are offsets from the renderer, `coordinateScale` to a world unit. Fewer than two
  // leave the tube as it is.
  void SetPositions(std::vector<Vec3> positions);

  // Converted to world space.
  const std::vector<Vec3>& Positions() const { return _positions; }

  Ref<MeshRenderer> meshRenderer;
  int sides = 8;  // At least 3.
  float radiusOne = 0.1f;
  float radiusTwo = 0.1f;  // At the last point, with `useTwoRadii`.
  bool useTwoRadii = false;
  bool useWorldSpace = true;  // Otherwise the converted points count as the object's own.
  float coordinateScale = 100;
  bool originZ = false;  // Flattens the points to z = 0.

 private:
  void GenerateMesh();
  void GenerateIndices();
  void GenerateUVs();
  void CalculateCircle(int index);
  int PointCount() const { return static_cast<int>(_positions.size()); }

  std::vector<Vec3> _positions;
  Mesh _mesh;  // Refilled in place; the renderer gets a copy.
};

}  // namespace smithereens
