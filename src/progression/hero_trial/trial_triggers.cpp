/*
 * Counts towards the beginning of a trial and towards the offer inside one. Between trials, one
 * class adds up frame time and deaths, and Promote compares both with the config before it asks
 * for a new trial. During a trial, the other class counts hits and opens the character window when
 * there are enough. Both take their counters from the profile's character data in Initialize and
 * write them back in LateDispose, so the counts carry over from one scene to the next.
 */
#include "progression/hero_trial/trial_triggers.h"

#include "core/helpers/saturate.h"
#include "core/profile/extended_user_profile.h"
#include "engine/scene/world.h"
#include "progression/characters/character_data.h"
#include "progression/hero_trial/character_promotion.h"
#include "progression/hero_trial/character_promotion_config.h"
#include "progression/hero_trial/character_window.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/effects/hit_listener.h"

namespace smithereens {

CharacterPromotionStart::CharacterPromotionStart(ICharacterPromotion& promotion,
                                                 IPuppetDeathListener& deathListener,
                                                 const CharacterPromotionConfig& config,
                                                 ExtendedUserProfile& profile, World& world)
    : _promotion(promotion),
      _deathListener(deathListener),
      _config(config),
      _data(profile.CharacterData()),
      _world(world) {}

void CharacterPromotionStart::Initialize() {
  Listen(_promotion.OnPromotionStateChange, [this](bool promoting) {
    // Only the start of a trial clears the counters. They stand still while it runs, so the next
    // wait begins from zero when it ends.
    if (!promoting) return;
    _deaths = 0;
    _time = 0;
  });
  Listen(_deathListener.OnPuppetDeath, [this] {
    if (!_promotion.IsPromoting()) CountUp(_deaths);
  });
  // Without this step LateDispose would overwrite the saved counts with zeros.
  _deaths = _data.PromotionDeaths();
  _time = _data.PromotionTime();
}

void CharacterPromotionStart::Tick() {
  if (!_promotion.IsPromoting()) _time += _world.DeltaTime();
}

void CharacterPromotionStart::LateDispose() {
  _data.SetPromotionDeaths(_deaths);
  _data.SetPromotionTime(_time);
}

void CharacterPromotionStart::Promote() {
  // Both limits are inclusive and both must be met: with a cooldown of 60 and a death count of 3,
  // 75 seconds and 2 deaths are not enough.
  const bool isDue = _time >= _config.promotionCooldown && _deaths >= _config.deadCountForPromotion;
  if (isDue && _promotion.CanPromoteNewCharacter()) _promotion.Promote();
}

CharacterPromotionEnd::CharacterPromotionEnd(ICharacterPromotion& promotion,
                                             IPuppetHitListener& hitListener,
                                             IPuppetDeathListener& deathListener,
                                             IWindowService& windows,
                                             const CharacterPromotionConfig& config,
                                             ExtendedUserProfile& profile)
    : _promotion(promotion),
      _hitListener(hitListener),
      _deathListener(deathListener),
      _windows(windows),
      _config(config),
      _data(profile.CharacterData()) {}

void CharacterPromotionEnd::Initialize() {
  Listen(_promotion.OnPromotionStateChange, [this](bool promoting) {
    if (promoting) return;
    // Cleared at the end rather than at the start, so a trial resumed from a save keeps its hits.
    _hits = 0;
    _windowActive = false;
  });
  Listen(_hitListener.OnPuppetHit, [this](int) { CountHit(); });
  _hits = _data.PromotionHits();
}

void CharacterPromotionEnd::LateDispose() { _data.SetPromotionHits(_hits); }

void CharacterPromotionEnd::CountHit() {
  if (!_promotion.IsPromoting()) return;
  CountUp(_hits);
  // Reaching the limit is enough, not just hitting it exactly. With a limit of 10, if the tenth
  // hit comes during a death, the eleventh tries again.
  if (_hits < _config.hitCountForBuyOffer || _windowActive) return;
  if (_deathListener.IsDeath()) return;  // The death's own window is opening.
  // Stays set until the trial ends, so further hits do not open a second window.
  _windowActive = true;
  Spawn(_windows.Show<CharacterWindow>(OfferId{_promotion.PromotingId()}));
}

}  // namespace smithereens
