#pragma once

#include <map>

#include "engine/tween/tween.h"

namespace smithereens {

class BodyFragmentFx;
class BodySegment;

using DamageColorData = std::map<int, Color>;  // By damage level.

// The colour that the fragments below it take at each damage level. A pattern of N entries breaks
// a fragment off at level N - 1.
class BodyDamageColorPattern final : public Component {
 public:
  int DamageLevelCount() const { return static_cast<int>(damageColors.size()); }
  bool HasColorForThisLevel(int level) const { return damageColors.contains(level); }
  Color operator[](int level) const { return damageColors.at(level); }

  DamageColorData damageColors;
  float crackShrink = 0;  // The share of its size that a damaged fragment loses, opening its seams.
};

// One breakable piece of the body: attached, then flying, then hidden until it is restored.
class BodyFragment final : public Component {
 public:
  void Validate() override;

  // Raises the damage level, and starts the cooldown unless told to reset it.
  void Damage(bool resetDamageCooldown);
  void Tick();

  // Back in its place, undamaged.
  void Restore();
  void Dispose();

  // Shrinks away after a short random time.
  void Hide();

  Vec3 Position() const;
  BodySegment& Segment() const { return *segment; }
  BodyFragmentFx& Fx() const { return *fx; }
  bool IsAttached() const { return _attached; }
  bool IsDamageCooldown() const { return _cooldownTime != 0; }

  Event<BodyFragment&> Deatached;

  float damageCooldown = 0.55f;  // Seconds.
  Ref<BodySegment> segment;
  Ref<BodyFragmentFx> fx;
  Ref<BodyDamageColorPattern> damageColor;
  Ref<SceneObject> originParent;
  Vec3 originLocalPos;
  Vec3 originLocalRot;  // Euler angles.
  Vec3 originLocalScale{1};

 private:
  void ShowDamageLevel();
  void DetachFragment();

  Tween _hiding;
  float _cooldownTime = 0;
  int _damageLevel = 0;
  bool _attached = true;
};

}  // namespace smithereens
