#pragma once

#include "engine/scene/component.h"

namespace smithereens {

class IUnlockListener;
class RectTransform;

// Changes a layout once every weapon, character and location is unlocked.
class UnlockAllReaction : public Component {
 public:
  void Construct(IUnlockListener& unlockListener) { _unlockListener = &unlockListener; }
  void Start() final;

 protected:
  UnlockAllReaction() { InjectThrough<UnlockAllReaction>(); }

  // May be called again.
  virtual void React() = 0;

 private:
  IUnlockListener* _unlockListener = nullptr;
};

class HideIfUnlockAll final : public UnlockAllReaction {
 public:
  Ref<SceneObject> target;

 private:
  void React() override;
};

// Replaces those offsets of the target that it is told to.
class ChangeFullSizeIfUnlockAll final : public UnlockAllReaction {
 public:
  Ref<RectTransform> target;
  bool needMinX = false, needMaxX = false, needMinY = false, needMaxY = false;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

 private:
  void React() override { SetSize(); }
  void SetSize();
};

}  // namespace smithereens
