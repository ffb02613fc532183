#include "engine/platform/host/display.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/error.h"

namespace smithereens {
namespace {

constexpr IVec2 kUsualSize{540, 960};
constexpr IVec2 kSmallestWindow{180, 320};
constexpr float kShareOfScreenHeight = 0.9f;

// With no screen to be had, SDL falls back on a driver whose windows nobody can see.
bool FellBackOnNoScreen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo(Display::Kind kind) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Smithereens");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (kind == Display::Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error("There is no display to open a window on: {}", SDL_GetError());
  }
  if (kind == Display::Kind::Window && FellBackOnNoScreen()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
  }
}

IVec2 SizeThatFitsScreen() {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kUsualSize;
  const int unit = std::min(static_cast<int>(screen.h * kShareOfScreenHeight) / 16, screen.w / 9);
  return glm::max(IVec2(9, 16) * unit, kSmallestWindow);
}

}  // namespace

Display::Display(Kind kind, std::optional<IVec2> size) {
  StartVideo(kind);
  Open(kind, size.value_or(kind == Kind::Window ? SizeThatFitsScreen() : kUsualSize));
  if (_context) return;
  const std::string reason = SDL_GetError();
  Close();
  throw Error("Cannot create an OpenGL ES 3 context: {}", reason);
}

Display::~Display() { Close(); }

IVec2 Display::PixelSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

IVec2 Display::WindowSize() const {
  IVec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Display::Present(int vSyncCount) {
  if (vSyncCount != _vSyncCount) SDL_GL_SetSwapInterval(_vSyncCount = vSyncCount);
  SDL_GL_SwapWindow(_window);
}

void Display::Open(Kind kind, IVec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (kind == Kind::Window) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _window = SDL_CreateWindow("Smithereens", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (!_window) return;
  const IVec2 smallest = glm::min(size, kSmallestWindow);
  SDL_SetWindowMinimumSize(_window, smallest.x, smallest.y);
  _context = SDL_GL_CreateContext(_window);
}

void Display::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace smithereens
