/*
 * Declares the prize wheel shared by both roulettes and the two windows built on it. The base
 * class owns the flow of a showing and asks the derived one, through virtual calls, for its
 * config, its sectors and its reaction to the spin button. Spins are counted through member
 * pointers, so the same code keeps separate counters for each roulette.
 */
#pragma once

#include "core/windows/base_window.h"
#include "engine/tween/tween.h"
#include "screens/roulette/roulette_modes.h"
#include "screens/roulette/wheel/roulette_sector.h"

namespace smithereens {

class AdsExtendedService;
class CanvasGroup;
class CloseRouletteButton;
class ExtendedUserProfile;
class GameAnalytics;
class GetRouletteButton;
class PuppetRestoreCommand;
class PuppetRestoreFxCommand;
class RouletteData;
class RouletteResult;
class RouletteSetup;
class RouletteSpin;
class SpinRouletteButton;
struct AdsRouletteConfig;
struct FreeRouletteConfig;
struct RouletteConfig;

// The prize wheel. Each showing has one spin.
class RouletteWindow : public BaseCameraWindow,
                       public IDataWindow<ManualMode>,
                       public IDataWindow<AutoMode> {
 public:
  void Construct(ExtendedUserProfile& profile, RouletteSetup& setup, IRouletteUnlock& unlock,
                 PuppetRestoreCommand& restoreCommand, PuppetRestoreFxCommand& restoreFxCommand,
                 GameAnalytics& analytics);

  using BaseCameraWindow::Show;
  Task<> Show(ManualMode) final;
  Task<> Show(AutoMode) final;
  Task<> Hide() final;

  RouletteSectors sectors;
  Ref<SpinRouletteButton> spinButton;
  Ref<GetRouletteButton> getButton;
  Ref<CloseRouletteButton> closeButton;
  Ref<RouletteSpin> spin;
  Ref<RouletteResult> result;
  Ref<CanvasGroup> windowGroup;

 protected:
  // One roulette's own counters in the saved record.
  struct Counters {
    // Member pointers name a field without an object; CountSpin and NeedSuccessSpin apply them to
    // _data.
    int RouletteData::*total;
    int RouletteData::*withoutReward;
  };

  explicit RouletteWindow(Counters counters) : _counters(counters) {
    InjectThrough<RouletteWindow>();
  }

  virtual const RouletteConfig& Config() const = 0;
  // Open calls this on each showing, after it has reset the sectors.
  virtual void SetupSectors(RouletteSetup& setup) = 0;
  // Called on a press in ManualMode. An override starts the spin through Spin, at once or when it
  // has been paid for.
  virtual void OnSpinClick() = 0;

  void Spin();
  void CloseWindow();
  void RestorePuppet();

  // Changes whenever a showing ends.
  int Showing() const { return _showing; }

 private:
  // Gives the fade in.
  Tween Open(bool isManual);
  Tween FadeWindow(float alpha);
  void Skip();

  bool IsFirstSpin() const;
  bool NeedSuccessSpin() const;
  Task<> SuccessSpin();
  Task<> FailureSpin();
  // Takes its own copy of the list, because a coroutine can run on after the caller's local list
  // is gone.
  Task<> LandOnOneOf(RouletteSectors candidates);
  void CountSpin();
  void AddReward();

  void SendSpinPromoAnalyticsEvent();
  void SendSkipPromoAnalyticsEvent();

  Counters _counters;
  RouletteData* _data = nullptr;
  RouletteSetup* _setup = nullptr;
  IRouletteUnlock* _unlock = nullptr;
  PuppetRestoreCommand* _restoreCommand = nullptr;
  PuppetRestoreFxCommand* _restoreFxCommand = nullptr;
  GameAnalytics* _analytics = nullptr;

  // Keeps its value after the spin, since the collect listener and the CountSpin call in Open read
  // it later.
  Ref<RouletteSector> _sector;  // Where the spin lands.
  // May still be running after a skip; Open uses it to tell whether the last spin has yet to be
  // counted.
  TaskHandle _spinning;
  Tween _fade;
  int _showing = 0;
};

class RouletteFreeWindow final : public RouletteWindow {
 public:
  RouletteFreeWindow();
  void Construct(FreeRouletteConfig& config) { _config = &config; }

 private:
  const RouletteConfig& Config() const override;
  void SetupSectors(RouletteSetup& setup) override;
  void OnSpinClick() override { Spin(); }

  // Set by Construct and dereferenced by Config, so it has to be there before the first Show.
  const FreeRouletteConfig* _config = nullptr;
};

// Its spin button costs an advertisement.
class RouletteAdsWindow final : public RouletteWindow {
 public:
  RouletteAdsWindow();
  void Construct(AdsRouletteConfig& config, AdsExtendedService& adsService);

 private:
  const RouletteConfig& Config() const override;
  void SetupSectors(RouletteSetup& setup) override;
  void OnSpinClick() override { SpinAfterReward(); }
  void SpinAfterReward();

  const AdsRouletteConfig* _config = nullptr;
  AdsExtendedService* _adsService = nullptr;
};

}  // namespace smithereens
