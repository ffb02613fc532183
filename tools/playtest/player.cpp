/*
 * Steps of a script that need to know the game's scenes and services. HudTakesInput is the common
 * test for being in play: Start and Resume hand it to ClickUntil, which clicks named buttons and
 * lets frames run until it holds or patience runs out. Use changes the weapon, character, location
 * or money through the services and not through the UI, then lets the change settle. Use and Grab
 * throw unless the game scene is open.
 */
#include "playtest/player.h"

#include "core/flow/scene_loader.h"
#include "core/helpers/enum_utility.h"
#include "engine/base/error.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/scene/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_system.h"
#include "playtest/headless_game.h"
#include "playtest/script.h"
#include "progression/characters/character_manager.h"
#include "progression/locations/location_manager.h"
#include "progression/money/money_service.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/drawn/draw_data_provider.h"
#include "weapons/input/finger_input.h"
#include "weapons/input/input_source.h"

namespace smithereens {
namespace {

constexpr double kPatience = 30;  // Seconds.
constexpr int kFramesBetweenClicks = 6;

// The buttons that lead back to play without taking up an offer, the most preferred first.
constexpr std::string_view kWaysOut[] = {"CloseAd", "CloseDebugger", "Accept", "Collect", "Close"};

// Clicks the first of the named buttons that would answer.
void ClickAny(HeadlessGame& game, std::span<const std::string_view> names) {
  // Looked up in the front world, so buttons behind an overlay are not considered. The names form
  // the outer loop below, which puts their order before that of the buttons. If none matches,
  // nothing is clicked.
  const std::vector<Ref<Button>> buttons = FindClickableButtons(game.GetHost().FrontWorld());
  for (const std::string_view name : names) {
    for (const Ref<Button>& button : buttons) {
      const SceneObject& object = button->Object();
      if (object.Name() == name) return game.Tap(game.PlaceOf(ScreenCenter(object)));
    }
  }
}

// Counts frames, since the game's own time stands still under an overlay.
void ClickUntil(HeadlessGame& game, std::span<const std::string_view> names,
                const std::function<bool()>& isDone, std::string_view what) {
  // Tested before the first click, so nothing is touched if the goal is already reached. At 60
  // frames a second the patience of 30 s is 1800 frames, or 300 rounds; the frames that a tap
  // itself takes are not counted.
  for (int frames = 0; !isDone(); frames += kFramesBetweenClicks) {
    if (frames * kFrameTime > kPatience) {
      throw Error("Gave up after {} s of waiting for {}", kPatience, what);
    }
    ClickAny(game, names);
    game.Step(kFramesBetweenClicks);
  }
}

template <class Id>
Id ParseId(const std::string& name) {
  if (const std::optional<Id> id = EnumUtility::Parse<Id>(name)) return *id;
  throw Error("\"{}\" is not a {}", name, TypeOf<Id>()->name);
}

// A hammer, as the draw window would hand it over: canvas units from the screen's centre.
std::vector<Vec3> SampleStroke() {
  constexpr Vec3 kCorners[] = {{0, -340, 0},  {0, 140, 0},   {-190, 140, 0}, {-190, 340, 0},
                               {190, 340, 0}, {190, 140, 0}, {50, 140, 0}};
  constexpr int kPointsPerSide = 8;
  // Each side adds its points from the first step to its end corner, so no corner appears twice: 1
  // + 6 * 8 = 49 points. The first side runs from y = -340 to 140 in steps of 60.
  std::vector<Vec3> points{kCorners[0]};
  for (std::size_t side = 1; side < std::size(kCorners); ++side) {
    for (int point = 1; point <= kPointsPerSide; ++point) {
      points.push_back(Lerp(kCorners[side - 1], kCorners[side], 1.f * point / kPointsPerSide));
    }
  }
  return points;
}

void UseWeapon(HeadlessGame& game, WeaponId id) {
  // The stroke is handed over before the selection, so that it is there when the drawn weapon is
  // made.
  if (id == WeaponId::DrawWeapon) game.Get<IDrawDataSetter>().SetDrawCoordinates(SampleStroke());
  game.Get<IWeaponUnlockService>().UnlockFree(id);
  game.Get<IWeaponService>().Select(id);
}

void UseCharacter(HeadlessGame& game, CharacterId id) {
  auto& characters = game.Get<ICharacterManager>();
  characters.Unlock(id);
  characters.Apply(id);
}

void UseLocation(HeadlessGame& game, LocationId id) {
  auto& locations = game.Get<ILocationManager>();
  locations.Unlock(id);
  // Without this return the wait below could give up, since it needs the present weapon to
  // disappear.
  if (locations.CurrentLocation() == id) return;

  // Tells the scenes apart: the old HUD may still take input just after Select, but this reference
  // turns null once the old weapon is destroyed.
  const Ref<WeaponRoot> ofOldScene = game.Get<IWeaponService>().Weapon();
  locations.Select(id);
  game.WaitUntil([&] { return !ofOldScene && HudTakesInput(game); }, kPatience, "the new location");
}

void AddCoins(HeadlessGame& game, double coins) {
  // Checked before the cast, because converting a double that int cannot hold is undefined. A
  // fraction is dropped: 2.5 adds 2 coins.
  if (coins < 0 || coins > 1e9) throw Error("{} is not between 0 and 1e9", coins);
  game.Get<IMoneyService>().AddMoney(static_cast<int>(coins));
}

}  // namespace

bool IsInGame(HeadlessGame& game) { return game.Director().SceneName() == kGameScene; }

bool HudTakesInput(HeadlessGame& game) {
  World& world = game.GetWorld();
  // Comes first, so that the input service below is asked for only in the game scene.
  if (!IsInGame(game) || !world.HasFocus() || game.GetHost().IsOpen()) return false;
  // The middle of the screen stands for the whole: a window over it is hit in place of the input
  // surface.
  const SceneObject* hit = world.System<UiSystem>().HitTest(Vec2(world.ScreenSize()) / 2.f);
  return hit && hit->Find<InputSource>() && game.Get<InputServiceWithInputSource>().IsEnabled();
}

void Start(HeadlessGame& game, const Arguments&) {
  constexpr std::string_view kAccept[] = {"Accept"};
  ClickUntil(
      game, kAccept, [&] { return HudTakesInput(game); }, "the HUD");
}

void Use(HeadlessGame& game, const Arguments& line) {
  // The index selects exactly one of the four branches below. An unknown id throws in ParseId,
  // before anything is changed.
  const std::size_t kind = line.OneOf(0, {"weapon", "character", "location", "coins"});
  if (!IsInGame(game)) throw Error("The game has not started");
  const std::string& name = line.Word(1);
  if (kind == 0) UseWeapon(game, ParseId<WeaponId>(name));
  if (kind == 1) UseCharacter(game, ParseId<CharacterId>(name));
  if (kind == 2) UseLocation(game, ParseId<LocationId>(name));
  if (kind == 3) AddCoins(game, line.Number(1));
  game.Step(2);  // The old objects go, and the new ones start.
}

void Resume(HeadlessGame& game, const Arguments&) {
  const auto isPlaying = [&] {
    // With a dead puppet the HUD alone is not enough, and the clicking goes on until a living one
    // is there.
    return HudTakesInput(game) && !game.Get<IPuppetDeathListener>().IsDeath();
  };
  ClickUntil(game, kWaysOut, isPlaying, "the HUD and a living puppet");
}

void Grab(HeadlessGame& game, const Arguments& line) {
  const auto bone = ParseId<HumanBone>(line.Word(0));
  if (!IsInGame(game)) throw Error("The game has not started");
  // From the limb's centre of mass in the world to pixels on the screen, and from there to the
  // fractions that Press expects.
  const Vec3 limb = game.Get<IPuppetInfo>().Master()->Body(bone).CenterOfMass();
  game.Press(game.PlaceOf(game.Get<ICameraService>().Main().WorldToScreen(limb)));
  // The finger stays down, so that "move" lines can drag the limb until a "release".
  game.Wait(0.2);
}

}  // namespace smithereens
