#include "progression/money/money_service.h"

#include "core/helpers/enum_utility.h"
#include "core/helpers/saturate.h"
#include "core/profile/user_profile.h"
#include "progression/money/game_resource_type.h"
#include "progression/money/money_size_library.h"

namespace smithereens {

MoneyService::MoneyService(UserProfile& profile, const MoneySizeLibrary& sizes)
    : _profile(profile), _sizes(sizes), _itemName(EnumUtility::GetName(GameResourceType::Coins)) {}

int MoneyService::Money() const { return SaturatedCount(_profile.GetItemCount(_itemName)); }

void MoneyService::AddMoney(int value) { SetBalance(SaturatedSum(Money(), value)); }

void MoneyService::AddMoney(MoneySize size) { AddMoney(_sizes[size].money); }

void MoneyService::RemoveMoney(int value) { SetBalance(Money() - std::clamp(value, 0, Money())); }

// Through zero, since a stored count that is out of range cannot be mended by adding to it.
void MoneyService::SetBalance(int balance) {
  _profile.ResetItem(_itemName);
  _profile.AddItem(_itemName, balance);
  OnMoneyChange(balance);
}

}  // namespace smithereens
