#pragma once

#include <optional>

#include "engine/physics/contact.h"

namespace smithereens {

class DamageEvent;
class ExtendedUserProfile;
class IInputTapService;
class IRaycastService;
class KOData;

// The finger: a tap chips the puppet where it lands and shoves it. A new player's taps are strong.
class FireForTapWeapon final : public Component {
 public:
  void Construct(IRaycastService& raycasts, IInputTapService& taps, ExtendedUserProfile& profile);
  void Start() override;

  Ref<DamageEvent> damageEvent;
  Vec2 tapOffset;  // Pixels. Tried first, and then the tap's own position.
  float physicHitForce = 300;
  float unPinValue = 1;
  int untilKO = 2;    // Knock-out windows before the taps stop being strong.
  int multiply = 10;  // Damage passes of a strong tap.

 private:
  void Damage(Vec2 tap);
  void Push(Vec2 tap);
  std::optional<RaycastHit> Aim(Ray& ray, Vec2 tap, float distance, LayerMask mask) const;

  IRaycastService* _raycasts = nullptr;
  IInputTapService* _taps = nullptr;
  const KOData* _knockOuts = nullptr;
};

}  // namespace smithereens
