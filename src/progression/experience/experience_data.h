/*
 * Keeps the saved total of experience and the player level, which start at 0 and 1. The setters
 * check nothing, so their callers keep the ranges.
 */
#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// The experience earned in all, and the player level last reached.
class ExperienceData final : public SaveableBase {
 public:
  std::string_view SavedType() const override {
    return "Game.Experience.ExperienceData, Smithereens";
  }

  void Describe(Archive& archive) override {
    archive.Member("experience_level", _level);
    archive.Member("experience_value", _experience);
  }

  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }

  int Experience() const { return _experience; }
  void SetExperience(int experience) { _experience = experience; }

 private:
  // Saved apart from the total, since the level may lag behind what the experience is worth.
  int _level = 1;
  int _experience = 0;
};

}  // namespace smithereens
