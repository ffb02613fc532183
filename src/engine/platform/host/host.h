#pragma once

#include <memory>

#include "engine/inject/scene_director.h"
#include "engine/platform/host/modal_overlay.h"
#include "engine/platform/platform.h"
#include "engine/scene/input.h"

namespace smithereens {

// Runs an application on a platform, with a window or without: it owns the world, its scenes and
// the overlay, and decides which of the two worlds has the focus. Destroying it is the shutdown.
class Host final : public ModalOverlay {
 public:
  // The application's container starts out with the platform and the overlay.
  Host(Platform platform, std::uint64_t seed);
  ~Host() override;

  World& GetWorld() { return _world; }
  SceneDirector& Director() { return _director; }

  // Null while the overlay is not up.
  World* OverlayWorld() { return _overlay.get(); }

  // The world that takes the input.
  World& FrontWorld() { return _overlay ? *_overlay : _world; }

  // Steps the front world, unless the window has no focus.
  void Frame(float deltaTime);

  // What the window reports between frames. Without focus, the finger and the keys are ignored.
  void SetScreenSize(IVec2 size);
  void SetFocus(bool hasFocus);
  bool HasFocus() const { return _hasFocus; }
  void Post(PointerEvent event);
  void PostKey(char key, bool down);
  void DropFile(const std::filesystem::path& file);

  World& Open(Callback<> onClosed) override;
  void Close() override { _overlayIsClosing = IsOpen(); }
  bool IsOpen() const override { return _onClosed.has_value(); }

  // The draw phase of whichever world is being stepped.
  Event<> OnDraw;

  // The overlay's world is about to go.
  Event<> OnOverlayClosing;

 private:
  Subscription Attach(World& world);
  void RemoveOverlay();
  void SettleFocus();

  Platform _platform;
  Subscription _drawGame;
  Subscription _drawOverlay;
  std::optional<Callback<>> _onClosed;
  bool _overlayIsClosing = false;
  bool _hasFocus = true;
  World _world;
  SceneDirector _director{_world};
  std::unique_ptr<World> _overlay;
};

}  // namespace smithereens
