#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

struct CameraState {
  Vec3 position;
  Quat rotation;
  float fieldOfView;
};

// The stages of one update of a virtual camera, in order.
enum class CameraStage { Body, Finalize };

// A component beside a virtual camera that may correct its state after each stage.
class CameraExtension : public Component {
 public:
  virtual void AfterStage(CameraStage stage, CameraState& state) = 0;
};

// Decides where a real camera stands, after the late updates. While disabled it leaves that camera
// alone. It moves only when its follow target strays from the middle of the view.
class VirtualCamera final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Camera> output;
  Ref<SceneObject> follow;
  float fieldOfView = 40;
  Vec2 deadZone{3, 6};   // How far the target may stray sideways and vertically, in world units.
  float damping = 0.3f;  // Seconds in which about two thirds of the way are made up.

 private:
  void Drive();
  Vec3 FollowStep(const CameraState& state) const;
  void RunExtensions(CameraStage stage, CameraState& state) const;

  Subscription _frames;
};

}  // namespace smithereens
