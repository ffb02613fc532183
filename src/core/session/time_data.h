#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// When the game was last played.
class TimeData final : public SaveableBase {
 public:
  std::string_view SavedType() const override {
    return "Infrastructure.TimeLogic.TimeData, Smithereens";
  }

  void InitDefaultData(const Clock& clock) override {
    _lastSession = _lastSavedTime = LocalDateTime::Now(clock);
  }

  void Describe(Archive& archive) override {
    archive.Member("last_session", _lastSession);
    archive.Member("last_saved_time", _lastSavedTime);
    archive.Member("LastSession", _lastSession);
    archive.Member("LastSavedTime", _lastSavedTime);
  }

  // The last frame of the Game scene before this one.
  LocalDateTime LastSession() const { return _lastSession; }
  void SetLastSession(LocalDateTime time) { _lastSession = time; }

  // The latest frame of any Game scene.
  LocalDateTime LastSavedTime() const { return _lastSavedTime; }
  void SetLastSavedTime(LocalDateTime time) { _lastSavedTime = time; }

 private:
  LocalDateTime _lastSession;
  LocalDateTime _lastSavedTime;
};

}  // namespace smithereens
