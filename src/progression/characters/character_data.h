/*
 * Holds the saved state of the characters as two flag maps, plus the counters of a trial. Unlocked
 * and skipped flags are kept consistent by the unlocking call, on which the check for an exhausted
 * choice relies. It only stores values: it raises no events and does not check whether a selected
 * character is owned.
 */
#pragma once

#include "core/helpers/saturate.h"
#include "core/saves/saveable.h"
#include "progression/characters/character_id.h"

namespace smithereens {

// The character in play, which are owned, and how far the hero trial has come.
class CharacterData final : public SaveableBase {
 public:
  std::string_view SavedType() const override {
    return "Game.Characters.CharacterData, Smithereens";
  }

  // Only the flags are filled in here; the other fields start from their initialisers. Stickman is
  // unlocked because he is also the initial current character, which would otherwise be a locked
  // one.
  void InitDefaultData(const Clock&) override {
    _unlocked = _skipped = Flags::Filled(false);
    Unlock(CharacterId::Stickman);
  }

  // These keys are the format of the saves, so a renamed one would no longer match what existing
  // saves hold.
  void Describe(Archive& archive) override {
    archive.Member("current_character_id", _current);
    archive.Member("previous_character_id", _previous);
    archive.Member("characters", _unlocked);
    archive.Member("promoted_characters_skipped", _skipped);
    archive.Member("promotion_state", _promotionState);
    archive.Member("promotion_deaths", _promotionDeaths);
    archive.Member("promotion_hits", _promotionHits);
    archive.Member("promotion_count", _promotionCount);
    archive.Member("promotion_time", _promotionTime);
  }

  CharacterId Current() const { return _current; }
  CharacterId Previous() const { return _previous; }
  // Replaces the previous character without touching the current one, unlike Select.
  void SetPrevious(CharacterId id) { _previous = id; }

  // The current character becomes the previous one.
  void Select(CharacterId id) { _previous = std::exchange(_current, id); }

  bool IsUnlock(CharacterId id) const { return _unlocked.At(id); }
  bool IsAllUnlocked() const { return ClosedCount() == 0; }
  int OpenedCount() const { return _unlocked.CountOf(true); }
  int ClosedCount() const { return _unlocked.CountOf(false); }
  std::vector<CharacterId> GetUnlocked() const { return _unlocked.KeysOf(true); }
  std::vector<CharacterId> GetLocked() const { return _unlocked.KeysOf(false); }

  void Unlock(CharacterId id) {
    _unlocked[id] = true;
    // An owned character must not stay skipped, as the skips are compared with the number still
    // locked.
    _skipped[id] = false;
  }

  // A skipped character is passed over when the next trial picks one.
  bool IsPromotionSkip(CharacterId id) const { return _skipped.At(id); }
  int PromotionSkipCount() const { return _skipped.CountOf(true); }
  // With 9 locked and 9 skipped this is true, and unlocking one leaves 8 and 8, still true. It is
  // also true once none is locked, as 0 equals 0.
  bool IsAllPromotionSkip() const { return PromotionSkipCount() == ClosedCount(); }
  // Meant for a locked character: a skip on an owned one would count towards the total above.
  void SkipPromotion(CharacterId id) { _skipped[id] = true; }
  void ResetPromotionSkip() { _skipped = Flags::Filled(false); }

  bool PromotionState() const { return _promotionState; }  // A trial is running.
  int PromotionDeaths() const { return _promotionDeaths; }
  int PromotionHits() const { return _promotionHits; }
  int PromotionCount() const { return _promotionCount; }  // Trials that have ended.
  float PromotionTime() const { return _promotionTime; }  // Seconds.

  // Changes the flag alone: deaths, hits and time keep their values until they are set themselves.
  void SetPromotionState(bool running) { _promotionState = running; }
  void SetPromotionDeaths(int deaths) { _promotionDeaths = deaths; }
  void SetPromotionHits(int hits) { _promotionHits = hits; }
  void IncreasePromotionCount() { CountUp(_promotionCount); }
  void SetPromotionTime(float seconds) { _promotionTime = seconds; }

 private:
  using Flags = OrderedMap<CharacterId, bool>;

  CharacterId _current = CharacterId::Stickman;
  // Holds until the first Select, which puts Stickman here.
  CharacterId _previous = CharacterId::Huggy;
  Flags _unlocked;
  Flags _skipped;
  bool _promotionState = false;
  int _promotionDeaths = 0;
  int _promotionHits = 0;
  int _promotionCount = 0;
  float _promotionTime = 0;
};

}  // namespace smithereens
