#include "engine/platform/host/display.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/host/display_errors.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/render/image.h"

#ifdef __SANITIZE_ADDRESS__
// What a GL driver keeps in its globals looks leaked once the driver is unloaded, and by then it
// has no name to be suppressed by. So under the leak check, libraries stay loaded.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace smithereens {
namespace {

constexpr IVec2 kUsualSize{540, 960};
constexpr IVec2 kSmallestWindow{180, 320};
constexpr float kShareOfScreenHeight = 0.9f;

// Which screen of its X server $DISPLAY names: 1 of ":0.1", and 0 where it names none.
int ScreenOfDisplay() {
  const std::string_view name = SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : "";
  const std::string_view server = name.substr(name.find_last_of(':') + 1);
  const std::size_t dot = server.find('.');
  int screen = 0;
  if (dot != server.npos) std::from_chars(server.data() + dot + 1, server.end(), screen);
  return screen;
}

// Left to itself, SDL would fall back on a driver whose windows nobody can see. The user's own
// SDL_VIDEODRIVER still wins for a window.
//
// SDL opens a window on the first screen of an X server whichever screen $DISPLAY names, unless
// it lists the screens without XRandR: then it lists only that one.
void ChooseDriver(Display::Kind kind) {
  if (kind == Display::Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (ScreenOfDisplay() != 0) SDL_SetHint(SDL_HINT_VIDEO_X11_XRANDR, "0");
  }
}

void StartVideo(Display::Kind kind) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Smithereens");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  ChooseDriver(kind);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) throw Error("There is no display to open a window on: {}", SDL_GetError());
}

// The size of a window: the one asked for, or else 9:16 and most of the screen's height. Either is
// made smaller, in the same shape, where it does not fit within the part of the screen that the
// desktop leaves to windows, since the player could not reach all of it.
IVec2 WindowSizeFor(std::optional<IVec2> asked) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked.value_or(kUsualSize);
  const int unit = std::min(static_cast<int>(usable.h * kShareOfScreenHeight) / 16, usable.w / 9);
  const IVec2 wanted = asked.value_or(glm::max(IVec2(9, 16) * unit, kSmallestWindow));
  const float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(wanted.x),
                                static_cast<float>(usable.h) / static_cast<float>(wanted.y)});
  if (scale == 1) return wanted;
  const IVec2 fitted = glm::max(IVec2(glm::floor(Vec2(wanted) * scale)), 1);
  if (asked) {
    LogInfo("A window of {} x {} does not fit the screen's {} x {}: it opens at {} x {}", asked->x,
            asked->y, usable.w, usable.h, fitted.x, fitted.y);
  }
  return fitted;
}

}  // namespace

Display::Display(Kind kind, std::optional<IVec2> size) {
  StartVideo(kind);
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") HandleDisplayErrors();
  Open(kind, kind == Kind::Window ? WindowSizeFor(size) : size.value_or(kUsualSize));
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

void Display::TakeFocus() {
  SDL_RaiseWindow(_window);
  SDL_SetWindowInputFocus(_window);
}

void Display::SetIcon(const Image& icon) {
  const AwayFromState away("the display");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32, icon.Width() * 4,
      SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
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

namespace {

// Of the text in a dialog: the longest line, in characters, and the most lines.
constexpr std::size_t kLineLength = 80;
constexpr std::size_t kMostLines = 24;

// Where the character after the first `count` of the text begins, or its end. The text is UTF-8.
std::size_t Past(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    const bool begins = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (begins && count-- == 0) break;
  }
  return at;
}

// The lines of the text, each broken where it is longer than a dialog's: after a folder's name or
// at a space where it can be, and never inside a character.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t limit; (limit = Past(text, kLineLength)) < text.size();) {
    const std::size_t end = text.find('\n');
    if (end <= limit) {
      lines.push_back(text.substr(0, end));
      text.remove_prefix(end + 1);
      continue;
    }
    std::size_t cut = text.find_last_of(" /", limit - 1);
    if (cut == text.npos || cut == 0) {
      cut = limit;
    } else if (text[cut] == '/') {
      ++cut;
    }
    lines.push_back(text.substr(0, cut));
    text.remove_prefix(text[cut] == ' ' ? cut + 1 : cut);
  }
  for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  return lines;
}

}  // namespace

// The system's dialog breaks lines only where it is told to and grows with its text, so a long
// path would make it wider or taller than the screen, or too large for the display to make at all.
// The middle of a text too long for the screen gives way to an ellipsis; standard error and the
// log keep it whole.
std::string Fitted(std::string_view text) {
  std::vector<std::string_view> lines = LinesOf(text);
  if (lines.size() > kMostLines) {
    constexpr auto kFirst = static_cast<std::ptrdiff_t>(kMostLines / 2);
    constexpr auto kLast = static_cast<std::ptrdiff_t>(kMostLines) - kFirst - 1;
    lines.erase(lines.begin() + kFirst, lines.end() - kLast);
    lines.insert(lines.begin() + kFirst, "\u2026");
  }
  std::string fitted;
  for (const std::string_view line : lines) fitted.append(line) += '\n';
  fitted.pop_back();
  return fitted;
}

namespace {

// The id of the button pressed; none when ShowMessage would give false.
std::optional<int> ShowDialog(SDL_MessageBoxData dialog) {
  const std::string message = Fitted(dialog.message);
  dialog.message = message.c_str();
  int button = -1;
  if (UnlessStopped([&] { return SDL_ShowMessageBox(&dialog, &button) == 0; })) return button;
  if (StopSignalled()) SDL_SetError("the program has been asked to end");
  return std::nullopt;
}

}  // namespace

bool ShowMessage(const std::string& title, const std::string& message) {
  const SDL_MessageBoxButtonData ok{
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
  return ShowDialog({.flags = SDL_MESSAGEBOX_ERROR,
                     .window = SDL_GL_GetCurrentWindow(),
                     .title = title.c_str(),
                     .message = message.c_str(),
                     .numbuttons = 1,
                     .buttons = &ok,
                     .colorScheme = nullptr})
      .has_value();
}

std::optional<bool> Ask(const std::string& title, const std::string& question,
                        const std::string& no, const std::string& yes) {
  enum Answer { kNo, kYes };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, no.c_str()}, {0, kYes, yes.c_str()}};
  const std::optional<int> answer = ShowDialog({.flags = SDL_MESSAGEBOX_INFORMATION,
                                                .window = nullptr,
                                                .title = title.c_str(),
                                                .message = question.c_str(),
                                                .numbuttons = std::size(buttons),
                                                .buttons = buttons,
                                                .colorScheme = nullptr});
  if (!answer) return std::nullopt;
  return *answer == kYes;
}

}  // namespace smithereens

// Read by LeakSanitizer, where a build has it. The system's message bus library, which SDL starts,
// keeps a buffer until the process ends that nothing can free; a program's error output stays its
// own.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names are the sanitizer's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
