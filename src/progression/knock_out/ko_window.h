#pragma once

#include "core/windows/base_window.h"

namespace smithereens {

class AdsExtendedService;
class Button;
class ExtendedUserProfile;
class IMoneyService;
class IUnlockListener;
class KOData;
class KOWindowView;
class KOX2Button;
class PuppetRestoreCommand;
class PuppetRestoreFxCommand;
class UIHub;
struct KOConfig;

// Celebrates a knock-out. Each showing pays once, doubled for an advertisement, and then returns
// to the game and revives the puppet.
class KOWindow final : public BaseCameraWindow {
 public:
  void Construct(KOConfig& config, IMoneyService& money, AdsExtendedService& ads, UIHub& hub,
                 PuppetRestoreCommand& restore, PuppetRestoreFxCommand& restoreFx,
                 ExtendedUserProfile& profile, IUnlockListener& unlocks);

  Task<> Show() override;
  Task<> Hide() override;

  Ref<Button> closeButton;  // Collects.
  Ref<KOX2Button> x2Button;
  Ref<KOWindowView> view;

 private:
  int DoubledReward() const;
  void OfferReward();
  Task<> CollectAfterWait();
  void Collect();
  void Double();

  // Returns whether the reward was still on offer.
  bool CloseOffer();
  void PayAndReturn(int coins);

  const KOConfig* _config = nullptr;
  IMoneyService* _money = nullptr;
  AdsExtendedService* _ads = nullptr;
  UIHub* _hub = nullptr;
  PuppetRestoreCommand* _restore = nullptr;
  PuppetRestoreFxCommand* _restoreFx = nullptr;
  KOData* _data = nullptr;
  IUnlockListener* _unlocks = nullptr;

  Subscription _collectClick;
  Subscription _doubleClick;
  TaskHandle _autoCollect;
  bool _isOnOffer = false;
};

}  // namespace smithereens
