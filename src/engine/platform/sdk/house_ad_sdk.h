/*
 * Keeps the state of a pretend advertising SDK: a Unit for each format and the flags that the game
 * has set. Calls arrive through IAdMediationSdk, and answers leave through the events inherited
 * from it. A unit goes from Idle to Loading, then to Loaded or LoadFailed, and showing a loaded
 * one returns it to Idle.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/owner.h"
#include "engine/platform/sdk/ad_mediation_sdk.h"
#include "engine/platform/sdk/house_ad_screens.h"

namespace smithereens {

class ModalOverlay;
class Scheduler;

// Stands in for an advertising SDK with a card of the game's own, over the real life cycle.
// Starting and loading each take a frame.
class HouseAdSdk final : public Owner, public IAdMediationSdk {
 public:
  enum class Outcome { Show, NeverLoad, FailToLoad, FailToDisplay };
  enum ErrorCode { kNoFill = 204, kNotLoaded = -23, kScreenBusy = -24, kDisplayFailed = -25 };

  HouseAdSdk(Scheduler& scheduler, ModalOverlay& overlay, const HouseAdLooks& looks)
      : _scheduler(scheduler), _overlay(overlay), _looks(looks) {}

  void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
  void InitializeSdk() override { Spawn(StartUp()); }
  bool IsInitialized() const override { return _initialized; }
  void SetIsAgeRestrictedUser(bool restricted) override { _ageRestricted = restricted; }
  void SetHasUserConsent(bool consent) override { _consent = consent; }
  void Load(AdFormat format, const std::string& adUnitId) override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void ShowMediationDebugger() override;

  Outcome outcome = Outcome::Show;  // Of loads and shows from now on.

 private:
  // Describe uses these as indexes into its table of names, so the two must keep the same order.
  enum class State { Idle, Loading, Loaded, LoadFailed };

  struct Unit {
    // Bound to the inherited member for the same format, which exists before the unit because
    // bases are built first.
    AdNotifications& notifications;
    std::string id{};
    State state = State::Idle;
    int shown = 0;
    TaskHandle load{};
  };

  static std::string Describe(const Unit& unit);
  Unit& UnitOf(AdFormat format);
  Task<> StartUp();
  Task<> FinishLoad(AdFormat format);
  std::optional<ErrorCode> ObstacleToShowing(const Unit& unit, const std::string& adUnitId) const;
  void OpenCard(Unit& unit, bool withReward);

  Scheduler& _scheduler;
  ModalOverlay& _overlay;
  const HouseAdLooks& _looks;
  Unit _interstitial{interstitial};
  Unit _rewarded{rewarded};
  // Empty until the game sets it, so that the debugger can tell "Not set" from "No".
  std::optional<bool> _ageRestricted;
  std::optional<bool> _consent;
  bool _hasKey = false;
  bool _initialized = false;
};

}  // namespace smithereens
