#pragma once

#include "core/profile/saved_fields.h"

namespace smithereens {

// The saved facts behind UserProfile, which is their one writer. Moments are Unix seconds.
class PlayerData final : public ExtendedSaveable {
 public:
  std::string_view SavedType() const override {
    return "com.lumora.userprofile.PlayerData, com.lumora.userprofile";
  }

  void Describe(Archive& archive) override {
    archive.Member("dataInitialized", dataInitialized);
    archive.Member("level", playerLevel);
    archive.Member("installTime", installTime);
    archive.Member("startLevelTime", startLevelTime);
    archive.Member("lastLevelResult", lastLevelResult);
    archive.Member("lastLevelNumber", lastLevelNumber);
    archive.Member("lastLevelProgress", lastLevelProgress);
    archive.Member("gdprAccepted", gdprAccepted);
    archive.Member("idfaAccepted", idfaAccepted);
    archive.Member("currentSessionStartUtcTime", currentSessionStartUtcTime);
    archive.Member("playtime", playtime);
    ExtendedSaveable::Describe(archive);
  }

  bool dataInitialized = false;
  int playerLevel = 0;
  UnixSeconds installTime = 0;
  UnixSeconds startLevelTime = 0;
  std::optional<std::string> lastLevelResult;
  int lastLevelNumber = 0;
  float lastLevelProgress = 0;
  bool gdprAccepted = false;
  bool idfaAccepted = false;
  UnixSeconds currentSessionStartUtcTime = 0;  // From when playtime is still to be counted.
  int playtime = 0;                            // Seconds of focus before that moment.
};

}  // namespace smithereens
