/*
 * Drives a headless game through the stretches of play that the benchmark measures. Most scenarios
 * prepare the game first and then pass the meter a function holding just the steps to count, so
 * the preparation stays out of the figures. Steps wait for a state of the game, with a limit on
 * patience, instead of for a fixed number of frames. The rag-doll reference is the exception: it
 * steps a bare world and times each frame itself.
 */
#include "bench/scenarios.h"

#include "bench/process_usage.h"
#include "core/windows/window_service.h"
#include "engine/ui/ui_probe.h"
#include "playtest/attack.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"
#include "progression/gift/location_plus_character_window.h"
#include "progression/promotions/weapon_promotion_window.h"
#include "screens/cropping/pictrim.h"
#include "screens/roulette/roulette_modes.h"
#include "support/ragdoll_yard.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

// Declared only, as the code below does no more than name these classes as template arguments.
class DrawWindow;
class GalleryWindow;
class GameWindow;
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

// The Rifle's bullet, as it meets the puppet: one body a shot, pushed away from the player.
constexpr float kShotPeriod = 0.095f;  // Seconds.
constexpr float kShotUnpin = 0.5f;
constexpr Vec3 kShotPush = kForward * 55.f;

// A window to wait for and the way to open it. An empty `show` stands for a window that the game
// opens by itself.
struct Opening {
  TypeId window;
  std::function<Task<>(IWindowService&)> show;
};

template <class Window, class... Data>
Opening OpeningOf(Data... data) {
  // Captures the data by copy, because the function is called after OpeningOf has returned.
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

bool IsOnTop(HeadlessGame& game, TypeId window) {
  return game.Get<WindowService>().Top() == window;
}

double LongestFrameOfOpening(HeadlessGame& game, FrameMeter& meter, const Opening& opening) {
  // Inside a frame, as after a click.
  Subscription click = game.GetWorld().On(Phase::Input).Subscribe([&] {
    // The knock-out window has nothing to call, so for it the frames are just stepped until it is
    // on top.
    if (opening.show) meter.Spawn(opening.show(game.Get<IWindowService>()));
  });
  const FrameCosts frames = meter.Measure([&] {
    game.Step();
    // Dropped after one step, or the window would be asked for again in every later frame.
    click.Reset();
    game.WaitUntil([&] { return IsOnTop(game, opening.window); }, kPatience, opening.window->name);
    // Still inside the measurement, so a slow frame during the entrance counts towards the
    // longest.
    game.Wait(kEntranceTime);
  });
  return Percentile(frames, &FrameCost::wallSeconds, 1);
}

// With no photo on its crop screen, on a clock that lets the frames go on while a photo is
// decoded, as a window's do.
void OpenTakePhoto(HeadlessGame& game, FrameMeter& meter) {
  game.GetPlatform().clock.stopsForWork = false;
  // Used for its effect; the measured time is dropped.
  LongestFrameOfOpening(game, meter, OpeningOf<TakePhotoWindow>());
  // The window may open with a photo already on the crop screen, and the pick button is reached by
  // going back from there.
  if (Pictrim::Instance(game.GetWorld()).IsOpen()) game.Click("ReturnToPick");
}

}  // namespace

void WriteCameraPhoto(const std::filesystem::path& file, IVec2 size) {
  // Gradients under tiles of noise, which leaves the encoder as much to do as a view does.
  Image photo(size);
  // A fixed start makes the photo the same on every run. The multiplication wraps at 32 bits,
  // which is well defined for unsigned numbers.
  std::uint32_t noise = 1;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      noise = noise * 1'664'525 + 1'013'904'223;
      // A chequerboard of 64-pixel tiles, 0 or 40 brighter: x = 64, y = 0 gives 40, and x = 64, y
      // = 64 gives 0.
      const int tile = (x / 64 + y / 64) % 2 * 40;
      // The top four bits, so 0 to 15. The brightest red is then 199 + 40 + 15 = 254, which still
      // fits a byte.
      const auto grain = static_cast<int>(noise >> 28);
      photo.At(x, y) = {static_cast<std::uint8_t>(x * 200 / size.x + tile + grain),
                        static_cast<std::uint8_t>(y * 200 / size.y + grain),
                        static_cast<std::uint8_t>(120 + tile + grain), 255};
    }
  }
  photo.SaveJpeg(file);
}

void GetReady(HeadlessGame& game) {
  game.Launch();
  game.Run("start\nads none\nuse weapon AK\nwait 1");
  // Makes the run fail early if the starting state differs, since figures from another character
  // or location could not be compared.
  game.Run("expect character == Stickman\nexpect location == Basement\nexpect health == 1");
}

FrameCosts Idle(HeadlessGame& game, FrameMeter& meter) {
  return meter.Measure([&] { game.Wait(kIdleTime); });
}

FrameCosts Fight(HeadlessGame& game, FrameMeter& meter) {
  return meter.Measure([&] { game.Run("attack 60"); });
}

FrameCosts BareRagdoll(int frames, std::uint64_t seed) {
  const VirtualClock clock;
  World world(clock, seed);
  RagdollYard yard(world, CharacterId::Stickman);
  FrameCosts costs;
  costs.reserve(frames);
  float untilShot = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // Read before the shot, so that the cost of the hit is part of the frame.
    const double start = CpuSeconds();
    if ((untilShot -= kFrameTime) <= 0) {
      // Adds the period instead of setting it, so the overshoot carries over and the rate does not
      // drift with the frame length. Starting from zero, the first frame always fires.
      untilShot += kShotPeriod;
      const auto bone = static_cast<HumanBone>(world.Random().Range(0, int{kHumanBoneCount}));
      yard.Hit(bone, kShotUnpin, kShotPush);
    }
    world.Step();
    costs.push_back({.cpuSeconds = CpuSeconds() - start});
  }
  return costs;
}

std::map<std::string_view, double> OpenWindows(HeadlessGame& game, FrameMeter& meter) {
  std::map<std::string_view, double> longest;
  // Has to be first, while the fight's end is still bringing this window up. Each later window
  // starts after a "resume", and a last one clears the way for the next scenario.
  longest[TypeOf<KOWindow>()->name] = LongestFrameOfOpening(game, meter, {TypeOf<KOWindow>()});
  for (const Opening& opening : Openings()) {
    game.Run("resume");
    longest[opening.window->name] = LongestFrameOfOpening(game, meter, opening);
  }
  game.Run("resume");
  return longest;
}

// Clicks the photo once the picker shows it: the folder is listed on a worker thread, which these
// frames do not wait for.
void ClickInPicker(HeadlessGame& game, const std::filesystem::path& photo) {
  const std::string name = photo.filename().string();
  game.Click("PickPhoto");
  game.WaitUntil([&] { return !FindUiObjects(game.GetHost().FrontWorld(), name).empty(); },
                 kPatience, "the photo in the picker");
  game.Click(name);
}

FrameCosts PickPhoto(HeadlessGame& game, FrameMeter& meter, const std::filesystem::path& photo) {
  const std::filesystem::path& pictures = game.GetPlatform().folders.pictures;
  std::filesystem::create_directories(pictures);
  // Throws if the picture is already there, so this works once for each pictures folder. The copy
  // stays behind for LeavePhoto.
  std::filesystem::copy_file(photo, pictures / photo.filename());
  OpenTakePhoto(game, meter);
  const Pictrim& screen = Pictrim::Instance(game.GetWorld());
  return meter.Measure([&] {
    ClickInPicker(game, photo);
    // The crop button is of use only once the decoded photo is on the screen, so this wait has to
    // come between the two clicks.
    game.WaitUntil([&] { return screen.IsOpen(); }, kPatience, "the photo on the crop screen");
    game.Click("Crop");
    game.WaitUntil([&] { return IsOnTop(game, TypeOf<GameWindow>()); }, kPatience, "the HUD");
  });
}

FrameCosts LeavePhoto(HeadlessGame& game, FrameMeter& meter, const std::filesystem::path& photo) {
  OpenTakePhoto(game, meter);
  return meter.Measure([&] {
    ClickInPicker(game, photo);
    // Follows the pick without waiting for the crop screen, so the window is closed while the
    // photo may still be loading.
    game.Click("Close");
    game.WaitUntil([&] { return IsOnTop(game, TypeOf<GameWindow>()); }, kPatience, "the HUD");
  });
}

FrameCosts Restart(HeadlessGame& game, FrameMeter& meter) {
  AttackFor(game, kBurstTime);
  game.Run("resume");
  // This reference turns empty when the old scene is destroyed, which tells the new HUD from the
  // old one. It is taken after the burst and before the click.
  const Ref<WeaponRoot> ofOldScene = game.Get<IWeaponService>().Weapon();
  return meter.Measure([&] {
    game.Click("Restart");
    game.WaitUntil([&] { return !ofOldScene && HudTakesInput(game); }, kPatience, "the restart");
  });
}

}  // namespace smithereens
