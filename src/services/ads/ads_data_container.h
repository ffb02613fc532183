#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// The advertising module's saved pacing.
class AdsDataContainer final : public SaveableBase {
 public:
  std::string_view SavedType() const override {
    return "com.lumora.ads.Runtime.Data.AdsDataContainer, com.lumora.ads";
  }

  void Describe(Archive& archive) override {
    archive.Member("nextShowInterTime", _nextShowInterTime);
  }

  // Interstitials are refused before this moment, in Unix seconds.
  UnixSeconds NextShowInterTime() const { return _nextShowInterTime; }
  void SetNextInterTime(UnixSeconds nextTime) { _nextShowInterTime = nextTime; }

 private:
  UnixSeconds _nextShowInterTime = 0;
};

}  // namespace smithereens
