/*
 * Unlocks the gift as soon as the window opens, then waits for a press or the end of a countdown
 * before switching to it. Each Show records what was given, fills the preview parts and ends in
 * Announce, which starts the countdown and the fade-in. ApplyPromotion reads the recorded ids, and
 * Hide clears them for the next gift.
 */
#include "progression/gift/location_plus_character_window.h"

#include <utility>

#include "engine/ui/graphics/text.h"
#include "progression/gift/location_plus_character_mediator.h"
#include "progression/promotions/promotion_configs.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kFadeIn = 0.2f;
constexpr float kFadeOut = 0.35f;
constexpr float kInterstitialDelay = 5;

}  // namespace

void LocationPlusCharacterWindow::Update() {
  // The countdown stands still while the window is inactive.
  if (!_timerActive || !IsActive()) return;
  _time -= DeltaTime();
  if (_time <= 0) ApplyPromotion();
}

Task<> LocationPlusCharacterWindow::Show(LocationPlusCharacterDto gift) {
  GiveLocation(gift.LocationId);
  GiveCharacter(gift.CharacterId);
  mediator->SetMainPartLocation(gift.LocationId);
  mediator->SetSecondaryPartCharacter(gift.CharacterId);
  return Announce("NEW\nCHARACTER & LOCATION");
}

Task<> LocationPlusCharacterWindow::Show(LocationDto gift) {
  GiveLocation(gift.Id);
  // Sets no character; the one from an earlier gift is gone because Hide has reset it.
  mediator->SetMainPartLocation(gift.Id);
  mediator->EnableSecondaryPart(false);
  return Announce("NEW\nLOCATION");
}

Task<> LocationPlusCharacterWindow::Show(CharacterDto gift) {
  GiveCharacter(gift.Id);
  mediator->SetMainPartCharacter(gift.Id);
  mediator->EnableSecondaryPart(false);
  return Announce("NEW\nCHARACTER");
}

Task<> LocationPlusCharacterWindow::Hide() {
  _promotedLocation.reset();
  _promotedCharacter.reset();
  // With the timer off, neither a late press nor Update can apply a gift whose ids have been
  // cleared.
  _timerActive = false;
  _getPress.Reset();
  mediator->FadeOutWindow(kFadeOut);
  // Waits as long as the fade takes, so that the base class hides the window only after it has
  // faded.
  co_await Delay(kFadeOut);
  co_await BaseCameraWindow::Hide();
}

void LocationPlusCharacterWindow::GiveLocation(LocationId id) {
  _promotedLocation = id;
  mediator->UnlockLocation(id);
}

void LocationPlusCharacterWindow::GiveCharacter(CharacterId id) {
  _promotedCharacter = id;
  mediator->UnlockCharacter(id);
}

Task<> LocationPlusCharacterWindow::Announce(std::string_view text) {
  promoText->SetText(text);
  _time = _config->applyPromotionTime;
  _timerActive = true;
  // Done before the fade-in, so that the parts of an earlier gift don't show while the window
  // appears.
  mediator->ResetAnimatedParts();
  mediator->FadeInWindow(kFadeIn).OnComplete([this] {
    // The button answers only once the window has faded in, though the countdown has been running
    // since before the fade.
    _getPress = getButton->OnPress.Subscribe([this] { ApplyPromotion(); });
    mediator->PlayOpenAnimation();
  });
  return BaseCameraWindow::Show();
}

void LocationPlusCharacterWindow::ApplyPromotion() {
  // The press and the countdown both lead here; the first to come clears the flag, and the second
  // returns.
  if (!std::exchange(_timerActive, false)) return;

  // Only a change of location reloads the scene, which takes this window with it.
  if (_promotedLocation && *_promotedLocation != mediator->CurrentLocation()) {
    // The character comes first, because selecting the location starts the reload.
    if (_promotedCharacter) mediator->SelectCharacter(*_promotedCharacter);
    mediator->SelectLocation(*_promotedLocation);
  } else {
    if (_promotedCharacter) mediator->ApplyCharacter(*_promotedCharacter);
    mediator->OpenGameWindow();
    mediator->RestorePuppetFx();
    mediator->RestorePuppet();
  }
  mediator->SendPlusPromotionAnalyticsEvent();
  mediator->ShowAdsPlusPromotionInterstitialWithDelay(kInterstitialDelay);
}

}  // namespace smithereens
