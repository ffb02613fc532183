#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/time_extensions.h"
#include "engine/base/clock.h"
#include "engine/base/event.h"

namespace smithereens {

class DataContainer;
class PlayerData;
class UserInventory;

// The player's items, consent and playtime. Moments are Unix seconds of the wall clock; playtime is
// measured by the clock that never goes back, so that setting the wall clock neither adds nor takes
// away any.
class UserProfile {
 public:
  static constexpr std::string_view WalletCategory = "wallet";
  static constexpr std::string_view ItemsCategory = "items";

  UserProfile(DataContainer& container, const Clock& clock);
  virtual ~UserProfile() = default;

  UserInventory& Inventory() const { return _inventory; }
  smithereens::PlayerData& PlayerData() const { return _player; }

  // An absent item counts as 0. A try-update refuses to take a count below 0; an add does not.
  double GetCurrencyCount(std::string_view currency) const;
  bool TryUpdateWallet(std::string_view currency, double amount);
  void ResetWallet(std::string_view currency);

  double GetItemCount(std::string_view item) const;
  bool HasItem(std::string_view item) const;
  bool TryUpdateItem(std::string_view item, double amount);
  void AddItem(std::string_view item, double count);
  void ResetItem(std::string_view item);

  double GetItemCountByCategory(std::string_view category, std::string_view item) const;
  bool HasItemByCategory(std::string_view category, std::string_view item) const;
  bool TryUpdateItemByCategory(std::string_view category, std::string_view item, double amount);
  void AddItemByCategory(std::string_view category, std::string_view item, double count);
  void ResetItemByCategory(std::string_view category, std::string_view item);
  void ClearCategoryItems(std::string_view category);
  std::vector<std::string> GetItemsByCategory(std::string_view category) const;

  int Level() const;
  UnixSeconds InstallTime() const;
  bool DataInitialized() const;
  int LastLevelNumber() const;
  UnixSeconds StartLevelTime() const;
  const std::optional<std::string>& LastLevelResult() const;
  float LastLevelProgress() const;
  UnixSeconds CurrentSessionStartUtcTime() const;
  bool GdprAccepted() const;
  bool IdfaAccepted() const;

  void UpPlayerLevel();
  void SetInstallTime(UnixSeconds time);
  void SetLastLevelNumber(int number);
  void SetStartLevelTime(UnixSeconds time);
  void SetLastLevelResult(std::string result);
  void SetLastLevelProgress(float progress);
  void AcceptGdpr();
  void AcceptIdfa();

  UnixSeconds GetTimeNow() const;

  // Whole seconds of focus, over all runs.
  int GetPlaytime() const;

  // Playtime runs from SetSessionStartTime until PausePlaytime.
  void SetSessionStartTime();
  void PausePlaytime();

  // Brings the record's playtime up to now.
  void SavePlaytime();

  Event<> OnWalletUpdate;
  Event<> OnInventoryUpdated;

 private:
  bool TryUpdate(std::string_view category, std::string_view item, double amount,
                 const Event<>& onSuccess);
  int UncountedPlaytime() const;  // Whole seconds since the session start or the last save.

  UserInventory& _inventory;
  smithereens::PlayerData& _player;
  const Clock& _clock;
  bool _playtimeRuns = false;
  double _sessionStartUptime = 0;  // From when playtime is still to be counted, on Uptime.
};

}  // namespace smithereens
