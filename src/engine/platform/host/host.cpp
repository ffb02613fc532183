/*
 * Runs the game's world and, at times, an overlay world in front of it. The host keeps the
 * window's focus, and SettleFocus derives each world's own from it: the game has focus only while
 * no overlay is open. Frame steps a world only if it has focus, so an open overlay pauses the game
 * and its network polling.
 */
#include "engine/platform/host/host.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace smithereens {
namespace {

// The focus goes before the finger, so that the release is not taken for a click.
void GiveFocus(World& world, bool hasFocus) {
  if (hasFocus == world.HasFocus()) return;
  world.SetFocus(hasFocus);
  if (!hasFocus) world.System<Input>().ReleaseAll();
}

}  // namespace

Host::Host(Platform platform, std::uint64_t seed)
    : _platform(platform), _world(platform.clock, seed) {
  _drawGame = Attach(_world);
  _platform.BindInto(_director.AppContainer());
  _director.AppContainer().BindInstance<ModalOverlay>(*this);
}

Host::~Host() { RemoveOverlay(); }

void Host::Frame(float deltaTime) {
  SettleFocus();
  if (_world.HasFocus()) {
    _platform.http.Poll();
    _world.Step(deltaTime);
  } else if (_overlay && _hasFocus) {
    _overlay->Step(deltaTime);
  }
  // Settled again, so that an overlay opened or closed during the step takes effect within this
  // frame.
  SettleFocus();
}

void Host::SetScreenSize(IVec2 size) {
  _world.SetScreenSize(size);
  if (_overlay) _overlay->SetScreenSize(size);
}

void Host::SetFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  SettleFocus();
}

void Host::Post(PointerEvent event) {
  if (_hasFocus) FrontWorld().System<Input>().Post(event);
}

void Host::PostKey(char key, bool down) {
  if (_hasFocus) FrontWorld().System<Input>().PostKey(key, down);
}

// Needs no focus: the file is dragged out of another window, which has it.
void Host::DropFile(const std::filesystem::path& file) {
  if (!_overlay) return;
  LoggingErrors([&] { OnFileDropped(file); });
  SettleFocus();
}

World& Host::Open(Callback<> onClosed) {
  if (IsOpen()) throw Error("The overlay is open already");
  _onClosed = std::move(onClosed);
  // Still true from an earlier close, it would make the next SettleFocus remove the new overlay.
  _overlayIsClosing = false;
  _overlay = std::make_unique<World>(_platform.clock);
  _overlay->SetScreenSize(_world.ScreenSize());
  _drawOverlay = Attach(*_overlay);
  return *_overlay;
}

Subscription Host::Attach(World& world) {
  world.System<Input>();
  return world.On(Phase::Draw).Subscribe([this] { OnDraw(); });
}

void Host::RemoveOverlay() {
  // The closing flag stays set after a removal, so SettleFocus comes here again with nothing left
  // to remove.
  if (!_overlay) return;
  OnOverlayClosing();
  _overlay.reset();
}

void Host::SettleFocus() {
  if (_overlayIsClosing) RemoveOverlay();
  GiveFocus(_world, _hasFocus && !_overlay);
  if (_overlay) {
    GiveFocus(*_overlay, _hasFocus);
  } else if (_onClosed && _hasFocus) {
    // Runs once the window has focus and the game has its own back. The callback is taken out
    // first, so it cannot run twice, and an Open inside it can store a new one.
    LoggingErrors(*std::exchange(_onClosed, std::nullopt));
    SettleFocus();  // The result may have opened the overlay again.
  }
}

}  // namespace smithereens
