#pragma once

#include "core/flow/late_injection.h"

namespace smithereens {

class IInputHoldService;
class ILevelInfoProvider;
class InputWithDirection;
class IPuppetHoldRestriction;
class IPuppetInfo;
class IRaycastService;
class PuppetCommandExecution;
class Rigidbody;
class WorldInput;

// Turns a hold that starts over one of the rag-doll's bodies into a grab.
class PuppetHoldListener final : public LateInjectable<> {
 public:
  void Construct(IInputHoldService& holdService, IRaycastService& raycastService,
                 IPuppetHoldRestriction& holdRestriction);
  void Start() override;

  bool IsHolding() const { return _holding; }

  Event<Rigidbody&> OnStartHold;
  Event<> OnEndHold;

  float raycastDistance = 100;

 private:
  void TryGrab(Vec2 finger);
  void LetGo();

  IInputHoldService* _holdService = nullptr;
  IRaycastService* _raycastService = nullptr;
  IPuppetHoldRestriction* _holdRestriction = nullptr;
  bool _holding = false;
};

// Drags the grabbed body after the finger, within the level's border. The rest hangs limp.
class PuppetHoldDisplacement final : public LateInjectable<> {
 public:
  void Construct(WorldInput& worldInput, ILevelInfoProvider& levelBorder, IPuppetInfo& puppetInfo);
  void Start() override;
  void FixedUpdate() override;

  Ref<PuppetHoldListener> holdListener;
  float moveLerp = 0.1f;  // The share of the remaining way covered in each physics step.

 private:
  void PickUp(Rigidbody& body);
  void Drop();

  WorldInput* _worldInput = nullptr;
  ILevelInfoProvider* _level = nullptr;
  IPuppetInfo* _puppetInfo = nullptr;
  Ref<Rigidbody> _holdingRigidbody;
};

// A grabbed puppet stops whatever it was doing.
class CancelCommandsExecutionWhileHold final : public Component {
 public:
  void Start() override;

  Ref<PuppetHoldListener> holdListener;
  Ref<PuppetCommandExecution> execution;
};

// Rolls its object about its own Z as the finger drags.
class RotateToInputDirection final : public LateInjectable<> {
 public:
  void Construct(InputWithDirection& inputWithDirection) { _input = &inputWithDirection; }
  void Start() override;

  float speed = 0;  // Degrees a second for each pixel.
  float lerpValue = 0.5f;

 private:
  void Roll(Vec2 direction);

  InputWithDirection* _input = nullptr;
};

}  // namespace smithereens
