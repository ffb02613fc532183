/*
 * Keeps two saved values and lists each of them under two keys, so that both spellings are written
 * from the same member.
 */
#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// Saved facts that belong to no one feature.
class CommonData final : public SaveableBase {
 public:
  std::string_view SavedType() const override { return "Game.Data.CommonData, Smithereens"; }

  // The strings are the names in the file, apart from the C++ names. Both keys of a pair must stay
  // bound to one member: with a session number of 4, session_number and SessionNumber are both
  // written as 4.
  void Describe(Archive& archive) override {
    archive.Member("session_number", _sessionNumber);
    archive.Member("at_least_one_item_was_unlock", _atLeastOneItemWasUnlock);
    archive.Member("AtLeastOneItemWasUnlock", _atLeastOneItemWasUnlock);
    archive.Member("SessionNumber", _sessionNumber);
  }

  // Runs that reached the Game scene.
  int SessionNumber() const { return _sessionNumber; }
  void SetSessionNumber(int number) { _sessionNumber = number; }

  bool AtLeastOneItemWasUnlock() const { return _atLeastOneItemWasUnlock; }
  void SetAtLeastOneItemWasUnlock(bool unlocked) { _atLeastOneItemWasUnlock = unlocked; }

 private:
  int _sessionNumber = 0;
  bool _atLeastOneItemWasUnlock = false;
};

}  // namespace smithereens
