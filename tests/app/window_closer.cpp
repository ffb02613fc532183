/*
 * Finds an X11 window by title and type, then asks it to close, reports that it is up, or moves
 * the focus onto it and off again. Each public call opens its own connection, searches down from
 * the root window and closes the connection on return, so no window handle is kept between calls.
 * A display that cannot be opened counts as a window not found.
 */
#include "app/window_closer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace smithereens {
namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

// unique_ptr skips XCloseDisplay when it holds null, so a failed open needs no cleanup.
Connection Connect() { return {XOpenDisplay(nullptr), XCloseDisplay}; }

// A window that declares no type is a normal one.
WindowType TypeOf(Display* display, Window window) {
  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  // Reads a single 32-bit item, so a window that lists several types is judged by the first alone.
  // Xlib hands format 32 data over as longs, which is why the bytes can be read as an Atom.
  const bool isDialog =
      XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), 0, 1,
                         False, XA_ATOM, &type, &format, &count, &left, &value) == Success &&
      value && count == 1 && *reinterpret_cast<Atom*>(value) == dialog;
  if (value) XFree(value);
  return isDialog ? WindowType::Dialog : WindowType::Normal;
}

// The first window under `parent`, itself included, of that title and type.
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
  // Goes depth first, since a window manager may wrap a window in a frame of its own. A match ends
  // the loop early, and the list is still freed below.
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
  const Connection display = Connect();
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
  // With an empty event mask, the message goes to the client that created the window.
  XSendEvent(display.get(), window, False, NoEventMask, &event);
  XSync(display.get(), False);
  return true;
}

bool IsWindowUp(std::string_view title, WindowType type) {
  const Connection display = Connect();
  return FindWindow(display.get(), title, type) != 0;
}

bool FocusAndLeave(std::string_view title) {
  const Connection display = Connect();
  const Window window = FindWindow(display.get(), title, WindowType::Normal);
  if (!window) return false;
  XSetInputFocus(display.get(), window, RevertToPointerRoot, CurrentTime);
  XSetInputFocus(display.get(), DefaultRootWindow(display.get()), RevertToPointerRoot, CurrentTime);
  XSync(display.get(), False);
  return true;
}

}  // namespace smithereens
