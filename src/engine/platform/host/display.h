#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

struct SDL_Window;

namespace smithereens {

class Image;

// An OpenGL ES 3 context, current while this lives, and the surface behind its framebuffer 0.
// Whatever holds GL objects must go before it does.
class Display {
 public:
  enum class Kind { Window, Offscreen };

  // Without a size it is 9:16, and a window is fitted to the screen. A window opens on the screen
  // that the system names, and never larger than the room there. Throws when there is no screen for
  // a window, or no such context.
  explicit Display(Kind kind, std::optional<IVec2> size = std::nullopt);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  IVec2 PixelSize() const;

  // In the units of the window's events, which are larger than pixels on a dense screen.
  IVec2 WindowSize() const;

  // Shows what was drawn, after waiting for that many refreshes of the screen.
  void Present(int vSyncCount);

  void SetIcon(const Image& icon);

  // Raises the window and gives it the focus, as a window manager would on a click.
  void TakeFocus();

 private:
  void Open(Kind kind, IVec2 size);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  int _vSyncCount = -1;
};

// The text as a dialog of the system's shows it: broken into lines of at most 80 characters, and
// with the middle of a text of more than 24 lines given way to an ellipsis.
std::string Fitted(std::string_view text);

// Puts the message in a dialog of the system's, over the window of the current context if there is
// one, and waits until the player dismisses it. False at once when there is no display for it, and
// false when a stop signal comes before or while it is up (see CatchStopSignals), since nobody is
// left to answer it; SDL_GetError tells which.
bool ShowMessage(const std::string& title, const std::string& message);

// Puts the question in a dialog of the system's, with a button for each answer, and waits until the
// player presses one: whether it was `yes`. Escape answers `no`. None when ShowMessage would give
// false.
std::optional<bool> Ask(const std::string& title, const std::string& question,
                        const std::string& no, const std::string& yes);

}  // namespace smithereens
