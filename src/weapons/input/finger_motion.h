#pragma once

#include "engine/base/math.h"
#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class ICameraService;
class IInputService;
struct HoldConfig;

// How far the held finger has moved since it was last reported, in pixels.
class InputWithDirection final : public IInitializable, public Owner {
 public:
  explicit InputWithDirection(IInputService& input) : _input(input) {}

  void Initialize() override;

  Event<Vec2> OnHoldWithDirection;  // Never zero.

 private:
  IInputService& _input;
  Vec2 _previousFingerPosition;
};

// The finger as a point of the scene.
class WorldInput {
 public:
  WorldInput(IInputService& input, ICameraService& cameras, const HoldConfig& config)
      : _input(input), _cameras(cameras), _config(config) {}

  // At the depth at which things are dragged.
  Vec3 InputPosition3D() const;
  Vec3 GetWorldPosition(float distanceFromCamera, Vec2 screenPosition) const;

 private:
  IInputService& _input;
  ICameraService& _cameras;
  const HoldConfig& _config;
};

}  // namespace smithereens
