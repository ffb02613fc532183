#include "app/window_closer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace smithereens {
namespace {

// The first window under `parent`, itself included, of that title.
Window FindWindow(Display* display, Window parent, std::string_view title) {
  // Of any encoding: a dialog's title is in UTF-8, which XFetchName does not read.
  XTextProperty name{};
  if (XGetWMName(display, parent, &name) && name.value) {
    const bool found = title == reinterpret_cast<const char*>(name.value);
    XFree(name.value);
    if (found) return parent;
  }
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    found = FindWindow(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

bool AskWindowToClose(std::string_view title) {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return false;
  const Window window = FindWindow(display.get(), DefaultRootWindow(display.get()), title);
  if (!window) return false;

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] =
      static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display.get(), window, False, NoEventMask, &event);
  XSync(display.get(), False);
  return true;
}

}  // namespace smithereens
