/*
 * Each call forwards the component's own authored amount or preset to the service given in
 * Construct, which must therefore have run first.
 */
#include "weapons/effects/payers.h"

#include "progression/experience/experience_service.h"
#include "progression/money/money_service.h"
#include "services/vibration/vibration_controller.h"

namespace smithereens {

void MoneyComponent::AddMoney() const { _moneyService->AddMoney(money); }

void ExperienceComponent::AddExperience() const { _experienceService->AddExperience(experience); }

void VibrationComponent::Vibrate() const { _controller->Haptic(type); }

}  // namespace smithereens
