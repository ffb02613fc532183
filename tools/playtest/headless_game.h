#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform/host/headless_host.h"
#include "support/faulty_file_system.h"

namespace smithereens {

// The null platform on files that a test or a kill can make fail.
using PlaytestPlatform = NullPlatformOn<FaultyFileSystem>;

struct GameOptions {
  std::filesystem::path dataFolder;  // A fresh temporary one if empty.
  std::uint64_t seed = 1;
  IVec2 size{540, 960};
  int killAtChange = 0;  // If not 0, SIGKILL at that change to a file, counted anew by a relaunch.
};

// The real game with no display, on a virtual 60 Hz clock, and a player's hands to work it. What
// cannot be done throws an Error that says why.
//
// A place is in fractions of the viewport from its top left, as in a script; a point is in pixels
// from its lower left, as in the game.
class HeadlessGame {
 public:
  // Launches nothing yet, so that files, the platform and the composition can be set up first.
  explicit HeadlessGame(GameOptions options = {});
  ~HeadlessGame();

  // Composes the game and opens its first scene; no frame has run yet.
  void Launch();

  // As when the window is closed. It leaves a fresh platform on the same data folder, whose clock
  // carries on, ready for another Launch.
  void Shutdown();
  void Restart();

  // Lines of a script, such as "start\nuse weapon Rifle". A failure names its line.
  void Run(std::string_view script);

  void Step(int frames = 1);
  void Wait(double seconds);

  // Steps until `condition` holds. `what` finishes the failure's "... waiting for".
  void WaitUntil(const std::function<bool()>& condition, double limitSeconds,
                 std::string_view what);

  // Each lets a frame run.
  void Press(Vec2 place);
  void MoveTo(Vec2 place);
  void Release();

  void Tap(Vec2 place);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void PressKey(char key);

  // Scrolls the UI object into view and taps its centre. While the overlay is up, only its objects
  // can be clicked. A button that is switched off is refused.
  void Click(std::string_view name);
  void SetFocus(bool hasFocus) { GetHost().SetFocus(hasFocus); }

  Vec2 PlaceOf(Vec2 point);
  Vec2 PointOf(Vec2 place);
  Image TakePicture() { return _headless->TakePicture(); }
  void Shot(const std::filesystem::path& file) { TakePicture().SavePng(file); }

  // A service of the open scene or of the application.
  template <class T>
  T& Get() {
    return Director().SceneContainer().Resolve<T>();
  }

  // The first component T in the game's world; null if there is none.
  template <class T>
  T* Find(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> all = GetWorld().FindAll<T>(search);
    return all.empty() ? nullptr : all.front().Get();
  }

  HeadlessHost& Headless() { return *_headless; }
  PlaytestPlatform& GetPlatform() { return *_platform; }
  Host& GetHost() { return _headless->GetHost(); }
  World& GetWorld() { return GetHost().GetWorld(); }
  SceneDirector& Director() { return GetHost().Director(); }
  std::uint64_t Seed() const { return _options.seed; }
  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

  // Logged since this was made, over all its launches.
  int ErrorCount() const;

  // Raised in every Launch once the bindings are made and before the services are: the moment to
  // change a configuration.
  Event<Container&> OnComposed;

  // Around every frame that is let run, whatever for.
  Event<> BeforeFrame;
  Event<> AfterFrame;

 private:
  void OpenHost();
  void PostFinger(PointerEvent::Kind kind, Vec2 place);

  GameOptions _options;
  std::optional<TemporaryFolder> _temporaryFolder;
  std::unique_ptr<PlaytestPlatform> _platform;
  std::unique_ptr<HeadlessHost> _headless;
  int _earlierErrors;
  Vec2 _finger;
};

}  // namespace smithereens
