#pragma once

#include "engine/base/owner.h"

namespace smithereens {

class ConnectionChecker;
class GdprCountryChecker;
class GdprWindow;
class IAdsService;
class IServicesRunner;
class UserProfile;
struct GdprModuleConfig;

// Decides whether to ask for consent, asks, and starts the services that had to wait for that.
class GdprFlow : public Owner {
 public:
  virtual ~GdprFlow() = default;

  // Always ends with true, once the services have been started.
  virtual Task<bool> Run() = 0;

 protected:
  GdprFlow(const GdprModuleConfig& cfg, UserProfile& profile, GdprWindow& window,
           IServicesRunner& runner)
      : _cfg(cfg), _profile(profile), _window(window), _runner(runner) {}

  const GdprModuleConfig& Cfg() const { return _cfg; }
  bool CheckEnabledInConfig() const;
  bool IsConsentOutstanding() const;
  Task<bool> ShowGdprWindow();
  void AcceptGdpr();
  void RunIntegrations(bool afterGdprWindow, bool forceAdsInitialization);

 private:
  const GdprModuleConfig& _cfg;
  UserProfile& _profile;
  GdprWindow& _window;
  IServicesRunner& _runner;
};

// Asks a player who is offline or in a listed country.
class AndroidGdprFlow final : public GdprFlow {
 public:
  AndroidGdprFlow(const GdprModuleConfig& cfg, UserProfile& profile, GdprWindow& window,
                  IServicesRunner& runner, ConnectionChecker& connection,
                  GdprCountryChecker& countryChecker)
      : GdprFlow(cfg, profile, window, runner),
        _connection(connection),
        _countryChecker(countryChecker) {}

  Task<bool> Run() override;

 private:
  GdprCountryChecker& CountryChecker() const { return _countryChecker; }
  Task<bool> MustAsk();

  ConnectionChecker& _connection;
  GdprCountryChecker& _countryChecker;
};

// Leaves it to the advertising SDK to say whether to ask. Goes with IosServicesRunner.
class IosGdprFlow final : public GdprFlow {
 public:
  IosGdprFlow(const GdprModuleConfig& cfg, UserProfile& profile, GdprWindow& window,
              IServicesRunner& runner, IAdsService& ads)
      : GdprFlow(cfg, profile, window, runner), _ads(ads) {}

  Task<bool> Run() override;

 private:
  Task<bool> MustAsk();

  IAdsService& _ads;
};

}  // namespace smithereens
