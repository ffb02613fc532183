/*
 * Assembles the drawn weapon in the builder's Start. The stored stroke goes to the tube renderer,
 * which converts it to world space, and the converted points then feed both the colliders and the
 * outline. The renderer is moved and turned at the very end.
 */
#include "weapons/drawn/draw_weapon.h"

#include <algorithm>

#include "core/helpers/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "weapons/drawn/draw_data_provider.h"
#include "weapons/drawn/tube_renderer.h"

namespace smithereens {

void DrawWeaponColliderSetup::SetupMeshDestroyLayer(std::span<const Vec3> positions) const {
  const int points = static_cast<int>(positions.size());
  const int count = std::min(colliderCount, points);
  // Whole-number division spaces the pairs evenly: 23 points with a count of 5 give a step of 4
  // and pairs at points 4, 8, 12 and 16. An empty line gives a count of 0, so the loop, and the
  // division in it, never runs.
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
  tubeRenderer->SetPositions(_drawing->DrawCoordinates());
  colliderSetup->SetupMeshDestroyLayer(tubeRenderer->Positions());
  for (const Vec3& point : tubeRenderer->Positions()) {
    outline->positions.push_back(outline->Object().InverseTransformPoint(point));
  }
  // Has to follow SetPositions, which measures the points from where its mesh renderer stands at
  // that moment.
  adjust->Adjust();
}

}  // namespace smithereens
