#include "app/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <map>
#include <mutex>

namespace smithereens {
namespace {

// A connection to the display of $DISPLAY on which a request that fails, such as one about a
// window that closed meanwhile, is counted rather than ending the process, as Xlib would.
class Connection {
 public:
  Connection() : _display(XOpenDisplay(nullptr)) {
    if (!_display) return;
    [[maybe_unused]] static const bool counting = (_fatal = XSetErrorHandler(Count), true);
    const std::lock_guard lock(_mutex);
    _errors[_display] = 0;
  }

  ~Connection() {
    if (!_display) return;
    {
      const std::lock_guard lock(_mutex);
      _errors.erase(_display);
    }
    XCloseDisplay(_display);
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Display* get() const { return _display; }

  // Makes the requests of `make`, and tells whether they all went through.
  template <class Requests>
  bool Try(Requests make) {
    XSync(_display, False);
    const int before = Errors();
    make();
    XSync(_display, False);
    return Errors() == before;
  }

 private:
  int Errors() const {
    const std::lock_guard lock(_mutex);
    return _errors.at(_display);
  }

  // Xlib's handler is the process's, so the errors of other connections go on to the one before.
  static int Count(Display* display, XErrorEvent* error) {
    {
      const std::lock_guard lock(_mutex);
      if (const auto found = _errors.find(display); found != _errors.end()) {
        ++found->second;
        return 0;
      }
    }
    return _fatal(display, error);
  }

  static inline std::mutex _mutex;
  static inline std::map<Display*, int> _errors;  // Of each open connection.
  static inline XErrorHandler _fatal = nullptr;
  Display* _display;
};

// A window that declares no type is a normal one, and so is one that has gone.
WindowType TypeOf(Display* display, Window window) {
  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  const bool isDialog =
      XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), 0, 1,
                         False, XA_ATOM, &type, &format, &count, &left, &value) == Success &&
      value && count == 1 && *reinterpret_cast<Atom*>(value) == dialog;
  if (value) XFree(value);
  return isDialog ? WindowType::Dialog : WindowType::Normal;
}

// The first window under `parent`, itself included, of that title and type. A window that closes
// during the walk has no name and no children, and is passed by.
Window FindWindow(Display* display, Window parent, std::string_view title, WindowType type) {
  // Of any encoding: a dialog's title is in UTF-8, which XFetchName does not read.
  XTextProperty name{};
  if (XGetWMName(display, parent, &name) && name.value) {
    const bool found = title == reinterpret_cast<const char*>(name.value);
    XFree(name.value);
    if (found && TypeOf(display, parent) == type) return parent;
  }
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    found = FindWindow(display, children[i], title, type);
  }
  if (children) XFree(children);
  return found;
}

Window FindWindow(Display* display, std::string_view title, WindowType type) {
  return display ? FindWindow(display, DefaultRootWindow(display), title, type) : 0;
}

}  // namespace

bool AskWindowToClose(std::string_view title, WindowType type) {
  Connection display;
  const Window window = FindWindow(display.get(), title, type);
  if (!window) return false;

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] =
      static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  return display.Try([&] { XSendEvent(display.get(), window, False, NoEventMask, &event); });
}

bool IsWindowUp(std::string_view title, WindowType type) {
  Connection display;
  return FindWindow(display.get(), title, type) != 0;
}

bool HasTheFocus(std::string_view title) {
  Connection display;
  const Window window = FindWindow(display.get(), title, WindowType::Normal);
  Window focus = 0;
  int revert = 0;
  return window && XGetInputFocus(display.get(), &focus, &revert) && focus == window;
}

bool FocusTheDesktop() {
  Connection display;
  return display.get() && display.Try([&] {
    XSetInputFocus(display.get(), DefaultRootWindow(display.get()), RevertToPointerRoot,
                   CurrentTime);
  });
}

std::optional<WindowPlace> PlaceOf(std::string_view title) {
  Connection display;
  const Window window = FindWindow(display.get(), title, WindowType::Normal);
  XWindowAttributes attributes{};
  Window child = 0;
  WindowPlace place{};
  if (!window || !display.Try([&] {
        XGetWindowAttributes(display.get(), window, &attributes);
        XTranslateCoordinates(display.get(), window, attributes.root, 0, 0, &place.x, &place.y,
                              &child);
      })) {
    return std::nullopt;
  }
  place.width = attributes.width;
  place.height = attributes.height;
  return place;
}

bool FocusAndLeave(std::string_view title) {
  Connection display;
  const Window window = FindWindow(display.get(), title, WindowType::Normal);
  if (!window) return false;
  // A window that is not shown yet cannot take the focus.
  return display.Try([&] {
    XSetInputFocus(display.get(), window, RevertToPointerRoot, CurrentTime);
    XSetInputFocus(display.get(), DefaultRootWindow(display.get()), RevertToPointerRoot,
                   CurrentTime);
  });
}

}  // namespace smithereens
