/*
 * Runs the hero trial: picks a locked character, lends it with an animated switch, and ends the
 * trial when the player accepts or discards it. Both answers pass through Conclude, which marks
 * the character as skipped so that the next trial moves on to another. The state is loaded in
 * Initialize and written back in LateDispose.
 */
#include "progression/hero_trial/character_promotion.h"

#include "core/profile/extended_user_profile.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_manager.h"
#include "progression/hero_trial/character_promotion_config.h"
#include "progression/hero_trial/switch_character_command.h"

namespace smithereens {

CharacterPromotion::CharacterPromotion(ExtendedUserProfile& profile, ICharacterManager& characters,
                                       const CharacterPromotionConfig& config,
                                       SwitchCharacterWithAnimationCommand& switchCharacter)
    : _data(profile.CharacterData()),
      _characters(characters),
      _config(config),
      _switchCharacter(switchCharacter) {}

void CharacterPromotion::Initialize() {
  Listen(_characters.OnUnlock, [this](CharacterId id) {
    // Unlocking the lent character by other means ends the trial without a skip mark or a rise in
    // the count.
    if (_isPromoting && id == _promotingId) SetPromoting(false);
  });
  _isPromoting = _data.PromotionState();
  _previousId = _data.Previous();
  // A trial's character is neither unlocked nor marked until its end, so the same search over the
  // same order finds it again after a restart.
  _promotingId = FindCandidate().value_or(CharacterId::Huggy);
}

void CharacterPromotion::LateDispose() {
  _data.SetPromotionState(_isPromoting);
  // Every level's start selects the lent character again, which makes it the previous one too.
  if (_isPromoting) _data.SetPrevious(_previousId);
}

bool CharacterPromotion::CanPromoteNewCharacter() const { return !_characters.IsAllUnlock(); }

void CharacterPromotion::Promote() {
  // Kept characters are marked too, so the two counts can pass each other without meeting.
  if (_data.IsAllPromotionSkip() || !FindCandidate()) _data.ResetPromotionSkip();
  // Noted before the switch, as the character to give back.
  _previousId = _characters.Current();
  _promotingId = FindCandidate().value_or(CharacterId::Huggy);
  // Only starts the animation; the character is applied about a second later, after listeners have
  // heard that the trial began.
  _switchCharacter.Execute(_promotingId);
  SetPromoting(true);
}

void CharacterPromotion::AcceptPromotion() {
  _data.Unlock(_promotingId);
  Conclude();
}

void CharacterPromotion::DiscardPromotion() {
  _characters.Apply(_previousId);
  Conclude();
}

std::optional<CharacterId> CharacterPromotion::FindCandidate() const {
  // With the order A, B, C, where A is unlocked and B is marked, C is chosen. Once C is marked too
  // there is no candidate, and Promote clears the marks and starts again at B.
  for (const CharacterId id : _config.promotionOrder) {
    if (!_data.IsUnlock(id) && !_data.IsPromotionSkip(id)) return id;
  }
  return std::nullopt;
}

void CharacterPromotion::Conclude() {
  _data.SkipPromotion(_promotingId);
  _data.IncreasePromotionCount();
  SetPromoting(false);
}

void CharacterPromotion::SetPromoting(bool promoting) {
  _isPromoting = promoting;
  OnPromotionStateChange(promoting);
}

}  // namespace smithereens
