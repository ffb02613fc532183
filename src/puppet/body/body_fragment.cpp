/*
 * Takes a body piece from whole to broken off and back. Damage raises its level, updates its
 * colour and size, and at the last level detaches it and starts the hiding tween. Restore puts it
 * back, using the place and scale that Validate stored.
 */
#include "puppet/body/body_fragment.h"

#include <algorithm>

#include "core/helpers/layers.h"
#include "engine/tween/tweens.h"
#include "puppet/body/body_segment.h"
#include "puppet/effects/body_fx.h"

namespace smithereens {
namespace {

constexpr Vec2 kTimeToHide{1.5f, 2};  // Seconds.
constexpr float kShrinkTime = 0.2f;   // The last of those seconds.
constexpr float kLeastScale = 0.05f;

}  // namespace

void BodyFragment::Validate() {
  segment = Object().FindInParents<BodySegment>();
  fx = Object().Find<BodyFragmentFx>();
  damageColor = Object().FindInParents<BodyDamageColorPattern>();
  // Stored as it is now, so call this only while the piece sits whole in its place.
  originParent = Object().Parent();
  originLocalPos = Object().LocalPosition();
  originLocalRot = ToEuler(Object().LocalRotation());
  originLocalScale = Object().LocalScale();
}

void BodyFragment::Damage(bool resetDamageCooldown) {
  _cooldownTime = resetDamageCooldown ? 0 : damageCooldown;
  ++_damageLevel;
  ShowDamageLevel();
  if (_damageLevel != damageColor->DamageLevelCount() - 1) return;
  DetachFragment();
  Hide();
}

void BodyFragment::Tick() {
  if (!_attached || !IsDamageCooldown()) return;
  // Clamped to end on exactly 0, which is what IsDamageCooldown compares with.
  _cooldownTime = std::clamp(_cooldownTime - DeltaTime(), 0.f, damageCooldown);
}

void BodyFragment::Restore() {
  _damageLevel = 0;
  // Killed before the scale is reset, or a running tween would go on shrinking the piece and then
  // deactivate it.
  _hiding.Kill();
  ShowDamageLevel();
  _attached = true;

  SceneObject& piece = Object();
  piece.SetLayer(LayerUtility::AttachedBodyFragment());
  piece.SetParent(originParent.Get(), false);
  piece.SetLocalPosition(originLocalPos);
  piece.SetLocalRotation(FromEuler(originLocalRot));
  piece.SetActive(true);
}

void BodyFragment::Dispose() { Object().Destroy(); }

void BodyFragment::Hide() {
  _hiding.Kill();
  // The delay leaves room for the shrinking: a draw of 1.5 waits 1.3 seconds, shrinks for 0.2, and
  // hides the piece at 1.5.
  _hiding = ScaleTo(Object(), kLeastScale, kShrinkTime)
                .SetEase(Ease::InBack)
                .SetDelay(Random().Range(kTimeToHide) - kShrinkTime)
                .OnComplete([this] { Object().SetActive(false); })
                .Link(*this);
}

Vec3 BodyFragment::Position() const { return Object().Position(); }

void BodyFragment::ShowDamageLevel() {
  if (damageColor->HasColorForThisLevel(_damageLevel)) fx->SetColor((*damageColor)[_damageLevel]);
  // Taken from the original scale, so hits do not add up: a crackShrink of 0.1 gives 0.9 at level
  // 1 and at level 2.
  Object().SetLocalScale(originLocalScale * (_damageLevel > 0 ? 1 - damageColor->crackShrink : 1));
}

void BodyFragment::DetachFragment() {
  _attached = false;
  Object().SetLayer(LayerUtility::BodyFragment());
  Object().SetParent(nullptr);
  Deatached(*this);
}

}  // namespace smithereens
