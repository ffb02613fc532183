/*
 * Puts currency counts, layered texts and rewards into their graphics.
 */
#include "core/widgets/labels.h"

#include "core/helpers/enum_utility.h"
#include "core/profile/user_profile.h"
#include "engine/ui/graphics/text.h"
#include "progression/rewards/reward_config.h"

namespace smithereens {

void CurrencyWidget::SetUserProfile(UserProfile& profile) {
  Draw(profile);
  // The lambda keeps a reference to the profile, so the profile must outlive this subscription.
  _walletUpdates = profile.OnWalletUpdate.Subscribe([this, &profile] { Draw(profile); });
}

void CurrencyWidget::Draw(const UserProfile& profile) {
  const double count = profile.GetCurrencyCount(EnumUtility::GetName(resourceType));
  // Truncating first stops the format from rounding up: 9.7 shows as 9, not 10.
  label->SetText(fmt::format("{:.0f}", std::trunc(count)));
}

void DoubleText::SetText(std::string_view text) {
  top->SetText(text);
  bottom->SetText(text);
}

void RewardWidget::Draw(const RewardConfig& reward) {
  icon->skin = reward.icon;
  label->SetText(fmt::format("+{}", reward.amount));
}

}  // namespace smithereens
