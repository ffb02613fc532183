#pragma once

#include "progression/levels/game_level.h"

namespace smithereens {

// Makes the loaded level known to the scene.
class ILevelInfoProvider {
 public:
  virtual ~ILevelInfoProvider() = default;

  // Throws until the level has started.
  virtual ILevelInfo& Info() const = 0;
  virtual void SetInfo(Ref<ILevelInfo> info) = 0;
};

class LevelInfoProvider final : public ILevelInfoProvider {
 public:
  ILevelInfo& Info() const override { return *_info; }
  void SetInfo(Ref<ILevelInfo> info) override { _info = info; }

 private:
  Ref<ILevelInfo> _info;
};

}  // namespace smithereens
