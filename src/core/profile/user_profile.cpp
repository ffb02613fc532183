/*
 * Reads and changes the player's inventory, progress and playtime, all of which live in two
 * records owned by the data container. The wallet and the items are categories of one inventory,
 * so their methods lead to the same category code and differ in the event they raise. Playtime is
 * a saved total plus the seconds still running, which are measured by uptime and moved into the
 * total by SavePlaytime.
 */
#include "core/profile/user_profile.h"

#include "core/helpers/saturate.h"
#include "core/profile/player_data.h"
#include "core/profile/user_inventory.h"
#include "core/saves/data_container.h"

namespace smithereens {

UserProfile::UserProfile(DataContainer& container, const Clock& clock)
    : _inventory(container.Get<UserInventory>()),
      _player(container.Get<smithereens::PlayerData>()),
      _clock(clock) {}

double UserProfile::GetCurrencyCount(std::string_view currency) const {
  return GetItemCountByCategory(WalletCategory, currency);
}

bool UserProfile::TryUpdateWallet(std::string_view currency, double amount) {
  return TryUpdate(WalletCategory, currency, amount, OnWalletUpdate);
}

void UserProfile::ResetWallet(std::string_view currency) {
  // The entry stays with a count of 0 instead of being erased.
  _inventory.Category(WalletCategory)[currency] = 0;
  OnWalletUpdate();
}

double UserProfile::GetItemCount(std::string_view item) const {
  return GetItemCountByCategory(ItemsCategory, item);
}

bool UserProfile::HasItem(std::string_view item) const {
  return HasItemByCategory(ItemsCategory, item);
}

bool UserProfile::TryUpdateItem(std::string_view item, double amount) {
  return TryUpdateItemByCategory(ItemsCategory, item, amount);
}

void UserProfile::AddItem(std::string_view item, double count) {
  AddItemByCategory(ItemsCategory, item, count);
}

void UserProfile::ResetItem(std::string_view item) { ResetItemByCategory(ItemsCategory, item); }

double UserProfile::GetItemCountByCategory(std::string_view category, std::string_view item) const {
  // Looking up a category adds it if it is missing, even from this const method, but Find does not
  // add the item.
  const double* count = _inventory.Category(category).Find(item);
  return count ? *count : 0;
}

bool UserProfile::HasItemByCategory(std::string_view category, std::string_view item) const {
  // Tests for the entry, not its count: an item that was reset to 0 is still there.
  return _inventory.Category(category).Contains(item);
}

bool UserProfile::TryUpdateItemByCategory(std::string_view category, std::string_view item,
                                          double amount) {
  return TryUpdate(category, item, amount, OnInventoryUpdated);
}

void UserProfile::AddItemByCategory(std::string_view category, std::string_view item,
                                    double count) {
  // A missing item starts at 0. Unlike TryUpdate, this adds the count without checking the result.
  _inventory.Category(category)[item] += count;
  OnInventoryUpdated();
}

void UserProfile::ResetItemByCategory(std::string_view category, std::string_view item) {
  _inventory.Category(category)[item] = 0;
  OnInventoryUpdated();
}

void UserProfile::ClearCategoryItems(std::string_view category) {
  // Removes the entries, so HasItemByCategory turns false for them, which a reset does not do.
  _inventory.Category(category).Clear();
  OnInventoryUpdated();
}

std::vector<std::string> UserProfile::GetItemsByCategory(std::string_view category) const {
  std::vector<std::string> items;
  // Copies the names in the order they were added, including those with a count of 0.
  for (const auto& [item, count] : _inventory.Category(category)) items.push_back(item);
  return items;
}

// The shared path for wallet and items; the caller picks the event, which is raised only when the
// change is made.
bool UserProfile::TryUpdate(std::string_view category, std::string_view item, double amount,
                            const Event<>& onSuccess) {
  double& count = _inventory.Category(category)[item];
  // Reaching exactly 0 is allowed: from 3, a change of -3 succeeds and one of -4 is refused with
  // the count untouched.
  if (count + amount < 0) return false;
  count += amount;
  onSuccess();
  return true;
}

int UserProfile::Level() const { return _player.playerLevel; }
UnixSeconds UserProfile::InstallTime() const { return _player.installTime; }
bool UserProfile::DataInitialized() const { return _player.dataInitialized; }
int UserProfile::LastLevelNumber() const { return _player.lastLevelNumber; }
UnixSeconds UserProfile::StartLevelTime() const { return _player.startLevelTime; }
float UserProfile::LastLevelProgress() const { return _player.lastLevelProgress; }
UnixSeconds UserProfile::CurrentSessionStartUtcTime() const {
  return _player.currentSessionStartUtcTime;
}
bool UserProfile::GdprAccepted() const { return _player.gdprAccepted; }
bool UserProfile::IdfaAccepted() const { return _player.idfaAccepted; }

const std::optional<std::string>& UserProfile::LastLevelResult() const {
  return _player.lastLevelResult;
}

// Stops at the largest int instead of overflowing, and a negative saved level becomes 0.
void UserProfile::UpPlayerLevel() { CountUp(_player.playerLevel); }
void UserProfile::SetLastLevelNumber(int number) { _player.lastLevelNumber = number; }
void UserProfile::SetStartLevelTime(UnixSeconds time) { _player.startLevelTime = time; }
void UserProfile::SetLastLevelProgress(float progress) { _player.lastLevelProgress = progress; }
void UserProfile::AcceptGdpr() { _player.gdprAccepted = true; }
void UserProfile::AcceptIdfa() { _player.idfaAccepted = true; }

void UserProfile::SetInstallTime(UnixSeconds time) {
  _player.installTime = time;
  // Setting the install time is what marks the profile as initialised.
  _player.dataInitialized = true;
}

void UserProfile::SetLastLevelResult(std::string result) {
  _player.lastLevelResult = std::move(result);
}

UnixSeconds UserProfile::GetTimeNow() const {
  return DateTimeExtensions::UnixTimeToSeconds(_clock.Now());
}

int UserProfile::GetPlaytime() const {
  // Adds the running seconds without storing them. The inner call turns a negative saved total
  // into 0 before the sum.
  return SaturatedSum(SaturatedCount(_player.playtime), UncountedPlaytime());
}

// Starts a new count from now. Seconds not yet counted are not added, so SavePlaytime or
// PausePlaytime has to come first if they are to be kept.
void UserProfile::SetSessionStartTime() {
  _player.currentSessionStartUtcTime = GetTimeNow();
  // The length is measured by uptime; the Unix time above is only for the record.
  _sessionStartUptime = _clock.Uptime();
  _playtimeRuns = true;
}

void UserProfile::PausePlaytime() {
  // Must come before the flag is cleared, since a stopped count reports 0 uncounted seconds.
  SavePlaytime();
  _playtimeRuns = false;
}

void UserProfile::SavePlaytime() {
  // Read once, so that the total and the start move by the same amount. With a start of 10.0 and
  // an uptime of 75.6, 65 seconds are added and the start becomes 75.0, leaving 0.6. While paused
  // this is 0 and only the Unix time moves.
  const int uncounted = UncountedPlaytime();
  _player.playtime = SaturatedSum(SaturatedCount(_player.playtime), uncounted);
  _sessionStartUptime += uncounted;  // The fraction of a second left over counts at the next save.
  _player.currentSessionStartUtcTime = GetTimeNow();
}

int UserProfile::UncountedPlaytime() const {
  // Truncates to whole seconds, and gives 0 rather than a negative count.
  return _playtimeRuns ? SaturatedCount(_clock.Uptime() - _sessionStartUptime) : 0;
}

}  // namespace smithereens
