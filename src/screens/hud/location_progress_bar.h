#pragma once

#include "engine/scene/component.h"

namespace smithereens {

class CanvasGroup;
class ILocationInfoProvider;
class ILocationManager;
class ILocationProgress;
class ImageGraphic;
class IWindowService;

class LocationProgressBarView final : public Component {
 public:
  Ref<CanvasGroup> group;
  Ref<ImageGraphic> currentLocation;
  Ref<ImageGraphic> nextLocation;
  Ref<ImageGraphic> progressFill;
};

// Fills hit by hit towards the next location, and presents it when it is earned. It belongs only
// in a scene that binds ILocationProgress.
class LocationProgressBar final : public Component {
 public:
  void Construct(ILocationManager& locationManager, ILocationProgress& locationProgress,
                 ILocationInfoProvider& locationInfo, IWindowService& windowService);
  void Start() override;

  Ref<LocationProgressBarView> view;

 private:
  void Refresh();
  void MoveOn();

  ILocationManager* _locationManager = nullptr;
  ILocationProgress* _locationProgress = nullptr;
  ILocationInfoProvider* _locationInfo = nullptr;
  IWindowService* _windowService = nullptr;
};

}  // namespace smithereens
