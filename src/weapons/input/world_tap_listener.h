#pragma once

#include "engine/physics/contact.h"

namespace smithereens {

class InputTapService;
class IRaycastService;

// Turns taps into what they hit in the scene. A tap that hits nothing raises nothing.
class WorldTapListener final : public Component {
 public:
  void Construct(InputTapService& taps, IRaycastService& raycasts);
  void Start() override;

  Event<const RaycastHit&> OnWorldTap;

  LayerMask tapWorldMask;
  float tapDistance = 100;

 private:
  InputTapService* _taps = nullptr;
  IRaycastService* _raycasts = nullptr;
};

}  // namespace smithereens
