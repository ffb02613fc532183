/*
 * Plays through an advertisement's life without a network. A load waits for a frame and for
 * initialization, then succeeds or fails as `outcome` says; a show uses up the loaded
 * advertisement and opens a card on the modal overlay, whose closing reports OnHidden. Each format
 * has its own Unit, so loading one leaves the other alone, but both share the overlay and
 * `outcome`. The debugger panel is filled from the same units and flags.
 */
#include "engine/platform/sdk/house_ad_sdk.h"

#include "engine/platform/host/modal_overlay.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace smithereens {
namespace {

AdInfo HouseInfo() { return {.network = "house"}; }

std::string DescribeFlag(std::optional<bool> flag) {
  if (!flag) return "Not set";
  return *flag ? "Yes" : "No";
}

}  // namespace

HouseAdSdk::Unit& HouseAdSdk::UnitOf(AdFormat format) {
  return format == AdFormat::Rewarded ? _rewarded : _interstitial;
}

Task<> HouseAdSdk::StartUp() {
  co_await _scheduler.NextFrame();
  _initialized = true;
  OnSdkInitialized({});
}

void HouseAdSdk::Load(AdFormat format, const std::string& adUnitId) {
  Unit& unit = UnitOf(format);
  unit.id = adUnitId;
  unit.state = State::Loading;
  // Ends a load still under way, so that two quick calls give one answer, with the newer id.
  unit.load.Stop();
  unit.load = Spawn(FinishLoad(format));
}

Task<> HouseAdSdk::FinishLoad(AdFormat format) {
  co_await _scheduler.NextFrame();
  // A load asked for before start-up waits here instead of failing. NeverLoad holds it too, until
  // `outcome` changes; the value found after the wait decides the answer.
  const auto mayAnswer = [this] { return _initialized && outcome != Outcome::NeverLoad; };
  co_await _scheduler.Until(mayAnswer);

  Unit& unit = UnitOf(format);
  if (outcome == Outcome::FailToLoad) {
    unit.state = State::LoadFailed;
    unit.notifications.OnLoadFailed(unit.id, {kNoFill});
  } else {
    // Set before the notification, so that a handler that calls Show at once finds the
    // advertisement loaded.
    unit.state = State::Loaded;
    unit.notifications.OnLoaded(unit.id, HouseInfo());
  }
}

void HouseAdSdk::Show(AdFormat format, const std::string& adUnitId) {
  Unit& unit = UnitOf(format);
  // Must come before the state is reset, or every show would be refused as not loaded. A loaded
  // advertisement is used up even when the screen is busy.
  const std::optional<ErrorCode> obstacle = ObstacleToShowing(unit, adUnitId);
  if (unit.state == State::Loaded) unit.state = State::Idle;
  if (obstacle) return unit.notifications.OnDisplayFailed(adUnitId, {*obstacle}, HouseInfo());

  OpenCard(unit, format == AdFormat::Rewarded);
  ++unit.shown;
  unit.notifications.OnDisplayed(adUnitId, HouseInfo());
}

std::optional<HouseAdSdk::ErrorCode> HouseAdSdk::ObstacleToShowing(
    const Unit& unit, const std::string& adUnitId) const {
  if (unit.state != State::Loaded || unit.id != adUnitId) return kNotLoaded;
  if (_overlay.IsOpen()) return kScreenBusy;
  if (outcome == Outcome::FailToDisplay) return kDisplayFailed;
  return std::nullopt;
}

void HouseAdSdk::OpenCard(Unit& unit, bool withReward) {
  const AdNotifications& notify = unit.notifications;
  // A copy, because the handlers run after this call returns, and a Load for the next
  // advertisement may change the unit's id while the card is open.
  const std::string id = unit.id;
  World& screen = _overlay.Open({*this, [&notify, id] { notify.OnHidden(id, HouseInfo()); }});
  auto& card = screen.Instantiate(_looks.card).Get<HouseAdCard>();
  card.Listen(card.closeButton->OnClick, [this] { _overlay.Close(); });
  card.Listen(card.cardButton->OnClick, [&notify, id] { notify.OnClicked(id, HouseInfo()); });
  card.Listen(card.OnRewardEarned, [&notify, id] {
    notify.OnReceivedReward(id, {.label = "reward", .amount = 1}, HouseInfo());
  });
  if (withReward) card.StartCountdown();
}

std::string HouseAdSdk::Describe(const Unit& unit) {
  constexpr const char* kStates[] = {"Idle", "Loading", "Loaded", "Load failed"};
  return kStates[static_cast<int>(unit.state)];
}

void HouseAdSdk::ShowMediationDebugger() {
  if (_overlay.IsOpen()) return;
  auto& panel = _overlay.Open({}).Instantiate(_looks.debuggerPanel).Get<MediationDebuggerPanel>();
  panel.Listen(panel.closeButton->OnClick, [this] { _overlay.Close(); });

  // The array and the loop share kRowCount: an eighth fact would not compile until it grows, and
  // the panel then needs an eighth row too, since `at` throws without one.
  const std::pair<const char*, std::string> facts[MediationDebuggerPanel::kRowCount] = {
      {"SDK", _initialized ? "Ready" : "Not started"},
      {"SDK key", _hasKey ? "Set" : "Not set"},
      {"User consent", DescribeFlag(_consent)},
      {"Age restricted", DescribeFlag(_ageRestricted)},
      {"Interstitial", Describe(_interstitial)},
      {"Rewarded", Describe(_rewarded)},
      {"Ads shown", std::to_string(_interstitial.shown + _rewarded.shown)},
  };
  for (int i = 0; i < MediationDebuggerPanel::kRowCount; ++i) {
    panel.rows.at(i).label->SetText(facts[i].first);
    panel.rows.at(i).value->SetText(facts[i].second);
  }
}

}  // namespace smithereens
