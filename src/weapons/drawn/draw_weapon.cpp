#include "weapons/drawn/draw_weapon.h"

#include <algorithm>

#include "core/helpers/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "weapons/drawn/draw_data_provider.h"
#include "weapons/drawn/tube_renderer.h"

namespace smithereens {
namespace {

// Nothing for a line without length.
std::vector<Vec3> EvenlySpaced(const std::vector<Vec3>& line, int count) {
  std::vector<float> along{0};
  for (std::size_t i = 1; i < line.size(); ++i) {
    along.push_back(along.back() + glm::distance(line[i - 1], line[i]));
  }
  if (along.back() == 0) return {};

  std::vector<Vec3> points;
  std::size_t next = 1;
  for (int i = 0; i < count; ++i) {
    const float distance = along.back() * InverseLerp(0, count - 1, i);
    while (along[next] < distance) ++next;
    const float share = InverseLerp(along[next - 1], along[next], distance);
    points.push_back(Lerp(line[next - 1], line[next], share));
  }
  return points;
}

std::vector<Vec3> FromLowestPoint(std::vector<Vec3> points) {
  if (points.empty()) return points;
  const Vec3 lowest = std::ranges::min(points, {}, [](Vec3 point) { return point.y; });
  for (Vec3& point : points) point -= lowest;
  return points;
}

}  // namespace

void DrawWeaponColliderSetup::SetupMeshDestroyLayer(std::span<const Vec3> positions) const {
  const int points = static_cast<int>(positions.size());
  const int count = std::min(colliderCount, points);
  for (int k = 1; k < count; ++k) {
    const Vec3 position = positions[k * (points / count)];
    CreateCollider(position, *meshColliderParent, LayerUtility::BodySegmentDestroy());
    CreateCollider(position, *bodyColliderParent, LayerUtility::PuppetBodyOnly());
  }
}

void DrawWeaponColliderSetup::CreateCollider(Vec3 position, SceneObject& parent, int layer) const {
  SceneObject& object = parent.AddChild("collider", parent.InverseTransformPoint(position));
  object.SetLayer(layer);
  object.Add<BoxCollider>().size = Vec3(colliderScale);
}

void DrawWeaponAdjust::Adjust() const {
  AdjustVerticalPosition();
  AdjustRotation();
}

void DrawWeaponAdjust::AdjustVerticalPosition() const {
  renderer->Object().SetLocalPosition({offsetX, offsetY, offsetZ});
}

void DrawWeaponAdjust::AdjustRotation() const {
  renderer->Object().SetRotation(FromEuler({90, 0, 0}));
}

void DrawWeaponBuilder::Start() {
  const std::vector<Vec3> stroke = EvenlySpaced(_drawing->DrawCoordinates(), pointCount);
  tubeRenderer->SetPositions(FromLowestPoint(stroke));
  colliderSetup->SetupMeshDestroyLayer(tubeRenderer->Positions());
  for (const Vec3& point : tubeRenderer->Positions()) {
    outline->positions.push_back(outline->Object().InverseTransformPoint(point));
  }
  adjust->Adjust();
}

}  // namespace smithereens
