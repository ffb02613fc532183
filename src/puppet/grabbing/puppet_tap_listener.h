#pragma once

#include "engine/base/math.h"
#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class IInputTapService;
class IRaycastService;

// Tells taps on the puppet from taps beside it.
class IPuppetTapListener {
 public:
  virtual ~IPuppetTapListener() = default;

  Event<Vec2> OnPuppetTapScreen;
  Event<Vec3> OnPuppetTapWorld;  // Where the tap's ray met the puppet.
  Event<> OnNonPuppetTap;
};

class PuppetTapListener final : public IPuppetTapListener, public IInitializable, public Owner {
 public:
  PuppetTapListener(IInputTapService& taps, IRaycastService& raycasts)
      : _taps(taps), _raycasts(raycasts) {}

  void Initialize() override;

 private:
  void Sort(Vec2 tap);

  IInputTapService& _taps;
  IRaycastService& _raycasts;
};

}  // namespace smithereens
