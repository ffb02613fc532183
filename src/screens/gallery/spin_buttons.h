#pragma once

#include <string>

#include "core/widgets/buttons.h"
#include "engine/ui/graphics/skin.h"

namespace smithereens {

class AdsExtendedService;
class GameAnalytics;
class ImageGraphic;
class IRouletteFreeSpinCooldown;
class UIHub;
struct FreeRouletteConfig;

// A spin of the advertised roulette, for an advertisement.
class AdsSpinButton final : public BaseButton {
 public:
  void Construct(UIHub& hub, AdsExtendedService& ads, GameAnalytics& analytics);

 private:
  void OnClick() override;

  UIHub* _hub = nullptr;
  AdsExtendedService* _ads = nullptr;
  GameAnalytics* _analytics = nullptr;
};

// Shows that the free spin is ready, or how long it is until then.
class FreeSpinButtonView final : public Component {
 public:
  void SetDefaultState();
  void SetCooldownState(float seconds);
  bool IsCooldownState() const { return _isCooldownState; }

  Ref<TextGraphic> label;
  std::string defaultText;
  Color activeColor = kWhite;
  Color disabledColor = kWhite;
  Ref<ImageGraphic> background;
  Skin activeBackgroundSprite;
  Skin disabledBackgroundSprite;

 private:
  void SetState(bool isCooldown, std::string_view text);

  bool _isCooldownState = false;
};

// A spin of the free roulette, once in each cooldown.
class FreeSpinButton final : public BaseButton {
 public:
  void Construct(UIHub& hub, FreeRouletteConfig& config,
                 IRouletteFreeSpinCooldown& freeSpinCooldown, GameAnalytics& analytics);
  void Start() override;
  void Update() override;

  bool IsCooldown() const;
  float Cooldown() const;  // Seconds left.

  Ref<FreeSpinButtonView> view;
  int refreshFrameRate = 45;  // Frames between two writes of the countdown.

 private:
  void OnClick() override;

  UIHub* _hub = nullptr;
  const FreeRouletteConfig* _config = nullptr;
  IRouletteFreeSpinCooldown* _freeSpinCooldown = nullptr;
  GameAnalytics* _analytics = nullptr;
};

}  // namespace smithereens
