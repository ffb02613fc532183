#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "progression/money/money_size.h"

namespace smithereens {

class UserProfile;
struct MoneySizeLibrary;

// The player's coins. The balance stays between 0 and the largest int.
class IMoneyService {
 public:
  virtual ~IMoneyService() = default;

  virtual int Money() const = 0;
  virtual void AddMoney(int value) = 0;
  virtual void AddMoney(MoneySize size) = 0;

  // Takes at most what there is, and nothing for a negative value.
  virtual void RemoveMoney(int value) = 0;

  Event<int> OnMoneyChange;  // With the balance, after every addition and removal.
};

class MoneyService final : public IMoneyService {
 public:
  MoneyService(UserProfile& profile, const MoneySizeLibrary& sizes);

  int Money() const override;
  void AddMoney(int value) override;
  void AddMoney(MoneySize size) override;
  void RemoveMoney(int value) override;

 private:
  void SetBalance(int balance);

  UserProfile& _profile;
  const MoneySizeLibrary& _sizes;
  std::string_view _itemName;
};

}  // namespace smithereens
