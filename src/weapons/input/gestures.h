#pragma once

#include "engine/base/owner.h"
#include "engine/inject/steps.h"
#include "weapons/input/input_services.h"

// What the game makes of the finger: taps, holds, drags and a point in the scene.
namespace smithereens {

class ICameraService;
class World;
struct HoldConfig;

class InputTapService final : public IInputTapService,
                              public IInitializable,
                              public ITickable,
                              public Owner {
 public:
  static constexpr float TapThreshold = 0.1f;  // Seconds that a tap lasts at most.

  InputTapService(IInputService& input, const World& world) : _input(input), _world(world) {}

  void Initialize() override;
  void Tick() override;

 private:
  void Release();

  IInputService& _input;
  const World& _world;
  Vec2 _tapPosition;
  float _tapTime = 0;
  bool _wasFingerTouch = false;
};

class InputHoldService final : public IInputHoldService,
                               public IInitializable,
                               public ITickable,
                               public Owner {
 public:
  static constexpr float HoldThreshold = 0.15f;           // Seconds for a still finger.
  static constexpr float HoldWithOffsetThreshold = 0.1f;  // Seconds for one that has moved.
  static constexpr float HoldOffsetDistance = 2;          // Pixels that count as having moved.

  InputHoldService(IInputService& input, const World& world) : _input(input), _world(world) {}

  void Initialize() override;
  void Tick() override;
  bool IsHolding() const override { return _holding; }

 private:
  void Release(Vec2 position);

  IInputService& _input;
  const World& _world;
  Vec2 _startFingerPosition;
  float _holdTime = 0;
  bool _tryHold = false;
  bool _holding = false;
};

// The finger's movement between the frames of a press.
class InputWithDirection final : public IInitializable, public Owner {
 public:
  explicit InputWithDirection(IInputService& input) : _input(input) {}

  void Initialize() override;

  // Pixels, never zero. A press's first report counts from where the last press ended.
  Event<Vec2> OnHoldWithDirection;

 private:
  IInputService& _input;
  Vec2 _previousFingerPosition;
};

// Screen points as points in front of the main camera.
class WorldInput {
 public:
  WorldInput(IInputService& input, ICameraService& cameras, const HoldConfig& config)
      : _input(input), _cameras(cameras), _config(config) {}

  // The finger, at the depth at which the puppet is dragged.
  Vec3 InputPosition3D() const;
  Vec3 GetWorldPosition(float distanceFromCamera, Vec2 screenPosition) const;

 private:
  IInputService& _input;
  ICameraService& _cameras;
  const HoldConfig& _config;
};

}  // namespace smithereens
