#pragma once

#include "engine/scene/scene_object.h"
#include "services/ads/ads_service.h"

namespace smithereens {

namespace Infrastructure {

// Starts and stops advertising, for a build that has no consent flow to do so.
class AdsBootstraper final : public Component {
 public:
  void Construct(IAdsService& ads) { _ads = &ads; }
  void OnCreate() override { Object().KeepAcrossScenes(); }
  void Start() override { _ads->Initialize(); }
  void OnDestroy() override { _ads->Dispose(); }

 private:
  IAdsService* _ads = nullptr;
};

}  // namespace Infrastructure

}  // namespace smithereens
