#pragma once

#include "engine/platform/sdk/analytics_sdks.h"
#include "engine/scene/component.h"

namespace smithereens {

class AnalyticsService;
class ConfigNode;
class IAdsService;

struct AttributionConfig : AttributionOptions {
  void Read(const ConfigNode& node);
};

// Starts the attribution SDK with its settings.
class AttributionInitializer {
 public:
  AttributionInitializer(const AttributionConfig& config, IAttributionSdk& sdk)
      : _config(config), _sdk(sdk) {}

  void Initialize() { _sdk.StartSdk(_config); }

 private:
  const AttributionConfig& _config;
  IAttributionSdk& _sdk;
};

// Starts analytics, advertising and attribution, in that order, once consent is settled.
class IServicesRunner {
 public:
  virtual ~IServicesRunner() = default;
  virtual void Run(bool afterGdprWindow, bool forceAdsInitialization) = 0;
};

class AndroidServicesRunner final : public IServicesRunner {
 public:
  AndroidServicesRunner(AnalyticsService& analytics, IAdsService& ads,
                        AttributionInitializer& attribution)
      : _analytics(analytics), _ads(ads), _attribution(attribution) {}

  void Run(bool afterGdprWindow, bool forceAdsInitialization) override;

 private:
  AnalyticsService& _analytics;
  IAdsService& _ads;
  AttributionInitializer& _attribution;
};

// Unless forced to start it, expects the advertising SDK to be waiting in its consent mode.
class IosServicesRunner final : public Owner, public IServicesRunner {
 public:
  IosServicesRunner(AnalyticsService& analytics, IAdsService& ads,
                    AttributionInitializer& attribution, World& world)
      : _analytics(analytics), _ads(ads), _attribution(attribution), _world(world) {}

  void Run(bool afterGdprWindow, bool forceAdsInitialization) override;

 private:
  Task<> StartAttributionLater();

  AnalyticsService& _analytics;
  IAdsService& _ads;
  AttributionInitializer& _attribution;
  World& _world;
};

// Stops advertising when the application ends.
class AdsBootstraper final : public Component {
 public:
  void Construct(IAdsService& adsService) { _adsService = &adsService; }
  void OnDestroy() override;

 private:
  IAdsService* _adsService = nullptr;
};

}  // namespace smithereens
