#include "bench/scenarios.h"

#include "core/windows/window_service.h"
#include "playtest/attack.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"
#include "progression/gift/location_plus_character_window.h"
#include "progression/promotions/weapon_promotion_window.h"
#include "screens/roulette/roulette_modes.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

class DrawWindow;
class GalleryWindow;
class KOWindow;
class RouletteAdsWindow;
class RouletteFreeWindow;
class TakePhotoWindow;

namespace {

// Seconds.
constexpr double kPatience = 30;
constexpr double kIdleTime = 2;
constexpr double kEntranceTime = 1;  // For all that a window brings in after it has opened.
constexpr double kBurstTime = 0.25;

struct Opening {
  TypeId window;
  std::function<Task<>(IWindowService&)> show;
};

template <class Window, class... Data>
Opening OpeningOf(Data... data) {
  return {TypeOf<Window>(), [=](IWindowService& windows) { return windows.Show<Window>(data...); }};
}

// All but the HUD, which opens with the scene, and the knock-out's.
std::vector<Opening> Openings() {
  const LocationPlusCharacterDto gift{LocationId::Space, CharacterId::Bunny};
  return {OpeningOf<GalleryWindow>(),
          OpeningOf<DrawWindow>(),
          OpeningOf<TakePhotoWindow>(),
          OpeningOf<WeaponPromotionWindow>(WeaponDto{WeaponId::Grenade}),
          OpeningOf<LocationPlusCharacterWindow>(gift),
          OpeningOf<RouletteFreeWindow>(ManualMode()),
          OpeningOf<RouletteAdsWindow>(ManualMode())};
}

double LongestFrameOfOpening(HeadlessGame& game, FrameMeter& meter, const Opening& opening) {
  // Inside a frame, as after a click.
  Subscription click = game.GetWorld().On(Phase::Input).Subscribe([&] {
    if (opening.show) meter.Spawn(opening.show(game.Get<IWindowService>()));
  });
  const FrameCosts frames = meter.Measure([&] {
    game.Step();
    click.Reset();
    game.WaitUntil([&] { return game.Get<WindowService>().Top() == opening.window; }, kPatience,
                   opening.window->name);
    game.Wait(kEntranceTime);
  });
  return Percentile(frames, &FrameCost::wallSeconds, 1);
}

}  // namespace

void GetReady(HeadlessGame& game) {
  game.Launch();
  game.Run("start\nads none\nuse weapon AK\nwait 1");
  game.Run("expect character == Stickman\nexpect location == Basement\nexpect health == 1");
}

FrameCosts Idle(HeadlessGame& game, FrameMeter& meter) {
  return meter.Measure([&] { game.Wait(kIdleTime); });
}

FrameCosts Fight(HeadlessGame& game, FrameMeter& meter) {
  return meter.Measure([&] { game.Run("attack 60"); });
}

std::map<std::string_view, double> OpenWindows(HeadlessGame& game, FrameMeter& meter) {
  std::map<std::string_view, double> longest;
  longest[TypeOf<KOWindow>()->name] = LongestFrameOfOpening(game, meter, {TypeOf<KOWindow>()});
  for (const Opening& opening : Openings()) {
    game.Run("resume");
    longest[opening.window->name] = LongestFrameOfOpening(game, meter, opening);
  }
  game.Run("resume");
  return longest;
}

FrameCosts Restart(HeadlessGame& game, FrameMeter& meter) {
  AttackFor(game, kBurstTime);
  game.Run("resume");
  const Ref<WeaponRoot> ofOldScene = game.Get<IWeaponService>().Weapon();
  return meter.Measure([&] {
    game.Click("Restart");
    game.WaitUntil([&] { return !ofOldScene && HudTakesInput(game); }, kPatience, "the restart");
  });
}

}  // namespace smithereens
