/*
 * Draws a line in the air under the finger and fires it as a projectile on release. A finger-down
 * event clears the line, hold events add points at a set distance from the camera, and finger-up
 * passes a copy of them to OmnicatorFire. The pen chases the last point of its line in LateUpdate.
 */
#include "weapons/special/omnicator.h"

#include <numeric>

#include "core/flow/di_factory.h"
#include "progression/locations/location_manager.h"
#include "weapons/input/gestures.h"
#include "weapons/special/omnicator_ammo.h"

namespace smithereens {
namespace {

// Shares of the remaining way that the pen covers in a frame.
constexpr float kDrawingLerp = 0.8f;
constexpr float kRestingLerp = 0.1f;

Vec3 MeanOf(const std::vector<Vec3>& points) {
  return std::accumulate(points.begin(), points.end(), Vec3()) / static_cast<float>(points.size());
}

}  // namespace

void OmnicatorFire::Fire(const std::vector<Vec3>& points) {
  auto& shot = _factory->Instantiate<OmnicatorAmmo>(ammo);
  // The shot is placed first, because Initialize converts the points to local space: world points
  // at x 0 and 2 put it at 1 and, unrotated and unscaled, become -1 and 1.
  shot.Object().SetPosition(MeanOf(points));
  shot.Initialize(points);
  shot.Move(ammoStart->Forward());
}

void OmnicatorInput::Construct(IInputService& input, WorldInput& worldInput) {
  _input = &input;
  _worldInput = &worldInput;
}

void OmnicatorInput::Start() {
  Listen(_input->OnFingerDown, [this](Vec2) { draw->Clear(); });
  Listen(_input->OnFingerHold, [this](Vec2 finger) {
    draw->Draw(_worldInput->GetWorldPosition(distanceFromCamera, finger));
  });
  Listen(_input->OnFingerUp, [this](Vec2) { Release(); });
}

void OmnicatorInput::Release() {
  // A press that drew no length fires nothing.
  if (draw->Lenght() > 0) fire->Fire(draw->GetCoordinates());
  draw->Clear();
}

void OmnicatorDirection::Start() {
  const auto own = overrideRotation.find(_locations->CurrentLocation());
  target->SetRotation(FromEuler(own != overrideRotation.end() ? own->second : defaultRotation));
}

void OmnicatorPen::LateUpdate() {
  const std::vector<Vec3>& points = line->positions;
  const Vec3 position = Object().Position();
  if (points.empty()) return Object().SetPosition(Lerp(position, _rest, kRestingLerp));
  // From 1 unit away, the pen is 0.2 off after one frame and 0.04 after two.
  Object().SetPosition(Lerp(position, points.back(), kDrawingLerp));
}

}  // namespace smithereens
