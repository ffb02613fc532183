/*
 * Drives the mouth and eyes together from the puppet's health and death events. A health change
 * starts a timed damage expression, and a death stops that routine and sets the death flag. Both
 * features share one stage, drawn at the start and again at each death.
 */
#include "puppet/face/face_emotions.h"

#include <array>

#include "core/helpers/collection_extensions.h"
#include "engine/animation/animator.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {
namespace {

constexpr std::array kPossibleStages{2, 3, 4};

}  // namespace

void FaceAnimator::SetIdleStage(int stage) {
  animator->SetInteger("idle_stage", stage);
  animator->SetBool("is_damage", false);
}

void FaceAnimator::SetDamageStage(int stage) {
  animator->SetInteger("damage_stage", stage);
  animator->SetBool("is_damage", true);
}

void FaceAnimator::IsDeath(bool state) { animator->SetBool("is_death", state); }

// Calls the given setter on the mouth and then the eyes, so the two cannot be given different
// values.
template <class Value>
void FaceEmotions::SetBoth(void (FaceAnimator::*set)(Value), Value value) {
  ((*mouth).*set)(value);
  ((*eyes).*set)(value);
}

void FaceEmotions::Construct(IPuppetHealth& health, IPuppetDeathListener& deathListener) {
  _health = &health;
  _deathListener = &deathListener;
}

void FaceEmotions::Start() {
  Listen(_health->OnHealthChange, [this](float) { Wince(); });
  Listen(_deathListener->OnPuppetDeath, [this] { PassOut(); });
  DrawStage();
  SetBoth(&FaceAnimator::SetIdleStage, _stage);
}

void FaceEmotions::DrawStage() { _stage = CollectionExtensions::Random(kPossibleStages, Random()); }

void FaceEmotions::Wince() {
  if (_deathListener->IsDeath()) return;
  // PassOut leaves this flag set, so the first health change after a revival is what clears it.
  SetBoth(&FaceAnimator::IsDeath, false);
  // A change during a running wince does not extend it: with a duration of 1, a second change at
  // 0.6 still lets it end at 1.
  if (!_damageRoutine.IsRunning()) _damageRoutine = StartRoutine(ShowDamage());
}

Task<> FaceEmotions::ShowDamage() {
  SetBoth(&FaceAnimator::SetDamageStage, _stage);
  co_await Delay(damageDuration);
  // At or below the threshold the damage expression stays: 0.5 keeps it by default, 0.6 relaxes
  // it.
  if (_health->Health() > percentToDamageEmotion) SetBoth(&FaceAnimator::SetIdleStage, _stage);
}

void FaceEmotions::PassOut() {
  DrawStage();
  // Without this, a wince still waiting could switch the face back to idle after the death.
  _damageRoutine.Stop();
  SetBoth(&FaceAnimator::IsDeath, true);
}

}  // namespace smithereens
