#pragma once

#include <vector>

#include "core/widgets/buttons.h"

namespace smithereens {

class BaseProgressBar;
class CanvasGroup;
class ExtendedUserProfile;
class GameWindowMediator;
class ImageGraphic;
class IMoneyService;
class IPuppetHealth;
class IPuppetInfo;
class RectTransform;
class RestartLevelCommand;

// Shows the health of whichever puppet is current.
class HealthProgressBar final : public Component {
 public:
  void Construct(IPuppetHealth& health, IPuppetInfo& puppetInfo);
  void Start() override;

  Ref<BaseProgressBar> bar;

 private:
  IPuppetHealth* _health = nullptr;
  IPuppetInfo* _puppetInfo = nullptr;
};

class MoneyWidgetView final : public Component {
 public:
  void SetMoneyText(int money);

  // One bounce, unless one is under way.
  void Scale();

  Ref<RectTransform> moneyScalePart;
  Ref<TextGraphic> moneyText;

 private:
  Sequence _bounce;
};

// The coin counter.
class MoneyWidget final : public Component {
 public:
  void Construct(IMoneyService& moneyService) { _moneyService = &moneyService; }
  void Start() override;

  void SetMoneyCount(int money) { view->SetMoneyText(money); }
  void ScaleView() { view->Scale(); }

  Ref<MoneyWidgetView> view;

 private:
  IMoneyService* _moneyService = nullptr;
};

// The red flash of being hit, with one of several splats that runs down the screen.
class DamageIndicator final : public Component {
 public:
  void Show();
  void Hide();

  Ref<CanvasGroup> viewGroup;
  std::vector<Ref<ImageGraphic>> damageEffects;
};

class RestartButton final : public BaseButton {
 public:
  void Construct(RestartLevelCommand& restartLevelCommand, ExtendedUserProfile& userProfile);

  Ref<GameWindowMediator> mediator;

 private:
  void OnClick() override;

  RestartLevelCommand* _restartLevelCommand = nullptr;
  ExtendedUserProfile* _userProfile = nullptr;
};

}  // namespace smithereens
