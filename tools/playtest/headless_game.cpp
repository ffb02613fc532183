/*
 * Runs the game frame by frame and turns a player's acts into input events. Everything that lets
 * time pass ends in Step, which raises BeforeFrame and AfterFrame around each frame; the finger
 * acts get there through PostFinger, which posts one event and steps one frame. The constructor
 * opens a platform and a host, Launch composes the game on them, and Shutdown replaces both so
 * that Launch can be called again. Click finds a UI object by name and ends in an ordinary Tap at
 * its centre.
 */
#include "playtest/headless_game.h"

#include <sstream>

#include "app/composition.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_probe.h"
#include "playtest/script.h"

namespace smithereens {
namespace {

// Rounds to the nearest frame: 0.2 s is 12 frames, while 0.005 s is 0.3 of a frame and so none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

bool IsOnScreen(Vec2 place) { return Rect{Vec2(0), Vec2(1)}.Contains(place); }

}  // namespace

HeadlessGame::HeadlessGame(GameOptions options)
    : _options(std::move(options)), _earlierErrors(LoggedErrorCount()) {
  // The temporary folder belongs to this object and not to the platform, so its files outlast a
  // Shutdown and are there for the next Launch.
  if (_options.dataFolder.empty()) _options.dataFolder = _temporaryFolder.emplace().Path();
  OpenHost();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Launch() {
  ComposeGame(Director());
  OnComposed(Director().AppContainer());
  Director().Launch(kFirstScene);
}

void HeadlessGame::Shutdown() {
  // A copy, since the platform that holds the clock is destroyed two lines down.
  const VirtualClock clock = GetPlatform().clock;
  // The host was built on a reference to the platform and has to go first.
  _headless.reset();
  _platform.reset();
  OpenHost();
  GetPlatform().clock = clock;
}

void HeadlessGame::Restart() {
  Shutdown();
  Launch();
}

void HeadlessGame::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  RunScript(*this, lines);
}

void HeadlessGame::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    BeforeFrame();
    _headless->Step();
    AfterFrame();
  }
}

void HeadlessGame::Wait(double seconds) { Step(FramesIn(seconds)); }

void HeadlessGame::WaitUntil(const std::function<bool()>& condition, double limitSeconds,
                             std::string_view what) {
  // The condition is tested before the first frame and again after the last: a limit of 1 s allows
  // 60 frames and 61 tests. With a limit of 0 it has to hold already.
  for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) throw Error("Gave up after {} s of waiting for {}", limitSeconds, what);
    Step();
  }
}

void HeadlessGame::Press(Vec2 place) { PostFinger(PointerEvent::Kind::Press, place); }
void HeadlessGame::MoveTo(Vec2 place) { PostFinger(PointerEvent::Kind::Move, place); }
// The finger lifts where the last press or move left it.
void HeadlessGame::Release() { PostFinger(PointerEvent::Kind::Release, _finger); }

void HeadlessGame::Tap(Vec2 place) {
  Press(place);
  Step();
  Release();
}

void HeadlessGame::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, so that even a drag of 0 seconds arrives at `to`. The press and the release
  // add a frame each.
  const int frames = std::max(1, FramesIn(seconds));
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, 1.f * frame / frames));
  Release();
}

void HeadlessGame::PressKey(char key) {
  for (const bool down : {true, false}) {
    GetHost().PostKey(key, down);
    Step();
  }
}

void HeadlessGame::Click(std::string_view name) {
  if (!GetHost().HasFocus()) throw Error("Cannot click \"{}\" without focus", name);
  World& world = GetHost().FrontWorld();
  const std::vector<Ref<SceneObject>> candidates = FindUiObjects(world, name);
  if (candidates.empty()) throw Error("No active UI object is named \"{}\"", name);
  for (const Ref<SceneObject>& object : candidates) {
    ScrollIntoView(*object);
    const Vec2 point = ScreenCenter(*object);
    // Several objects may share the name, so one that is out of reach or covered is passed over
    // for the next.
    if (!IsOnScreen(PlaceOf(point)) || !WouldTakeClick(*object)) continue;
    const auto* button = FindClickReceiver(world, point)->Find<Button>();
    if (button && !button->AcceptsClicks()) throw Error("\"{}\" is switched off", name);
    return Tap(PlaceOf(point));
  }
  // None could be tapped. The error explains the first candidate alone.
  const Vec2 center = ScreenCenter(*candidates.front());
  if (!IsOnScreen(PlaceOf(center))) throw Error("\"{}\" is off the screen", name);
  const SceneObject* receiver = FindClickReceiver(world, center);
  if (!receiver) throw Error("\"{}\" does not take clicks", name);
  throw Error("\"{}\" would take the click meant for \"{}\"", receiver->Name(), name);
}

// Flips the y axis as well as scaling: on a screen of 540 by 960, the point (270, 720) is the
// place (0.5, 0.25). PointOf is the inverse.
Vec2 HeadlessGame::PlaceOf(Vec2 point) {
  const Vec2 share = point / Vec2(GetWorld().ScreenSize());
  return {share.x, 1 - share.y};
}

Vec2 HeadlessGame::PointOf(Vec2 place) {
  return Vec2(place.x, 1 - place.y) * Vec2(GetWorld().ScreenSize());
}

int HeadlessGame::ErrorCount() const { return LoggedErrorCount() - _earlierErrors; }

void HeadlessGame::OpenHost() {
  // The same folder, size and seed each time, so a relaunch differs from the first launch by what
  // the files hold and by the clock.
  _platform = std::make_unique<PlaytestPlatform>(SelfContainedFolders(DataFolder()));
  _headless = std::make_unique<HeadlessHost>(*_platform, _options.size, _options.seed);
  if (_options.killAtChange > 0) GetPlatform().files.DieAtChange(_options.killAtChange);
}

void HeadlessGame::PostFinger(PointerEvent::Kind kind, Vec2 place) {
  _finger = place;
  GetHost().Post({kind, PointOf(place)});
  Step();
}

}  // namespace smithereens
