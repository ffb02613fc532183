/*
 * Declares the hero trial as an interface and the class behind it. A trial begins with Promote and
 * ends with one of the two answers, or when the lent character gets unlocked elsewhere.
 */
#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "engine/inject/steps.h"
#include "progression/characters/character_id.h"

namespace smithereens {

class CharacterData;
class ExtendedUserProfile;
class ICharacterManager;
class SwitchCharacterWithAnimationCommand;
struct CharacterPromotionConfig;

// The hero trial: a locked character, lent until the player keeps it or gives it back.
class ICharacterPromotion {
 public:
  virtual ~ICharacterPromotion() = default;

  virtual bool IsPromoting() const = 0;
  // Promote doesn't check this itself, so the caller has to ask first.
  virtual bool CanPromoteNewCharacter() const = 0;
  // Has a value outside a trial too: the candidate found at the start, or the last character lent.
  virtual CharacterId PromotingId() const = 0;
  virtual CharacterId PreviousId() const = 0;

  virtual void Promote() = 0;
  virtual void AcceptPromotion() = 0;
  virtual void DiscardPromotion() = 0;

  // Carries true at the start of a trial and false at its end. A trial restored by Initialize
  // raises nothing, so a listener has to read IsPromoting for the state at the start.
  Event<bool> OnPromotionStateChange;
};

class CharacterPromotion final : public Owner,
                                 public ICharacterPromotion,
                                 public IInitializable,
                                 public ILateDisposable {
 public:
  CharacterPromotion(ExtendedUserProfile& profile, ICharacterManager& characters,
                     const CharacterPromotionConfig& config,
                     SwitchCharacterWithAnimationCommand& switchCharacter);

  void Initialize() override;
  void LateDispose() override;

  bool IsPromoting() const override { return _isPromoting; }
  bool CanPromoteNewCharacter() const override;
  CharacterId PromotingId() const override { return _promotingId; }
  CharacterId PreviousId() const override { return _previousId; }

  void Promote() override;
  void AcceptPromotion() override;
  void DiscardPromotion() override;

 private:
  // The first character in the configured order that is neither unlocked nor marked as skipped, or
  // nothing.
  std::optional<CharacterId> FindCandidate() const;
  void Conclude();
  void SetPromoting(bool promoting);

  CharacterData& _data;
  ICharacterManager& _characters;
  const CharacterPromotionConfig& _config;
  SwitchCharacterWithAnimationCommand& _switchCharacter;
  // Also the fallback when the search finds no candidate.
  CharacterId _promotingId = CharacterId::Huggy;
  CharacterId _previousId = CharacterId::Huggy;
  bool _isPromoting = false;
};

}  // namespace smithereens
