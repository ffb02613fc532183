/*
 * Moves its own object after the followed one in each frame and passes the result to the output
 * camera. One CameraState goes through the follow step and both extension stages, each changing
 * what the one before left.
 */
#include "engine/animation/virtual_camera.h"

#include <cmath>

#include "engine/scene/world.h"

namespace smithereens {

void VirtualCamera::OnEnable() {
  _frames = GetWorld().On(Phase::CameraRig).Subscribe([this] { Drive(); });
}

void VirtualCamera::OnDisable() { _frames.Reset(); }

void VirtualCamera::Drive() {
  CameraState state{Object().Position(), Object().Rotation(), fieldOfView};
  if (follow) state.position += FollowStep(state);
  RunExtensions(CameraStage::Body, state);
  // Written between the stages, so what Finalize changes reaches the output but not the position
  // that the next frame starts from.
  Object().SetPosition(state.position);
  RunExtensions(CameraStage::Finalize, state);

  if (!output) return;
  output->Object().SetPosition(state.position);
  output->Object().SetRotation(state.rotation);
  output->fieldOfView = state.fieldOfView;
}

Vec3 VirtualCamera::FollowStep(const CameraState& state) const {
  // The offset in the camera's own axes, with depth dropped.
  const Vec2 seen = glm::conjugate(state.rotation) * (follow->Position() - state.position);
  // With a dead zone of 1, an offset of 1.5 leaves 0.5 to catch up, and one of 0.8 leaves nothing.
  const Vec2 beyond = seen - glm::clamp(seen, -deadZone, deadZone);
  // Coming to a full stop lets the renderer go back to its cached scenery.
  if (glm::length(beyond) < 1e-3f) return {};
  const float share = CatchUpShare(DeltaTime(), damping);
  return state.rotation * Vec3(beyond * share, 0);
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state) const {
  for (const auto& component : Object().Components()) {
    auto* extension = dynamic_cast<CameraExtension*>(component.get());
    if (extension && extension->IsActiveAndEnabled()) extension->AfterStage(stage, state);
  }
}

}  // namespace smithereens
