/*
 * Each Update takes the frame's time off the countdown; at zero the earned mark replaces it and
 * OnRewardEarned fires once.
 */
#include "engine/platform/sdk/house_ad_screens.h"

#include <cmath>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"

namespace smithereens {

void HouseAdCard::StartCountdown() {
  _timeLeft = kRewardTime;
  countdown->SetActive(true);
  ShowTimeLeft();
}

void HouseAdCard::Update() {
  if (_timeLeft <= 0) return;
  _timeLeft -= DeltaTime();
  if (_timeLeft > 0) return ShowTimeLeft();
  countdown->SetActive(false);
  earnedMark->SetActive(true);
  OnRewardEarned();
}

void HouseAdCard::ShowTimeLeft() {
  countdownRing->fillAmount = _timeLeft / kRewardTime;
  // Rounded up, so 2.1 seconds left reads 3 and 0 is never shown.
  countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_timeLeft))));
}

}  // namespace smithereens
