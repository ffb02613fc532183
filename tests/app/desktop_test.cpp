#include "app/desktop.h"

#include <X11/Xlib.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "support/virtual_screen.h"

namespace smithereens {
namespace {

// Windows of the test's own on a virtual screen, none of them a dialog.
class DesktopTest : public testing::Test {
 protected:
  ~DesktopTest() override { XCloseDisplay(display); }

  Window Open(Window parent, const char* title) {
    const Window window = XCreateSimpleWindow(display, parent, 0, 0, 10, 10, 0, 0, 0);
    XStoreName(display, window, title);
    return window;
  }

  const VirtualScreen screen{{360, 640}};
  Display* const display = XOpenDisplay(nullptr);
  const Window root = DefaultRootWindow(display);
};

// A walk takes the windows from the first opened to the last, and these close from the last, so
// that walks and closings meet: a walk finds windows that it listed gone when it looks at them.
TEST_F(DesktopTest, AWindowThatClosesDuringAWalkIsPassedBy) {
  std::atomic<bool> closed = false;
  std::atomic<int> walks = 0, found = 0;
  std::thread walking([&] {
    for (; !closed; ++walks) found += IsWindowUp("Puppet", WindowType::Dialog);
  });
  for (int round = 0; round < 5; ++round) {
    const Window parent = Open(root, "Room");
    std::vector<Window> children;
    for (int child = 0; child < 500; ++child) children.push_back(Open(parent, "Puppet"));
    XSync(display, False);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      XDestroyWindow(display, *child);
      XSync(display, False);
    }
    XDestroyWindow(display, parent);
    XSync(display, False);
  }
  closed = true;
  walking.join();
  EXPECT_GT(walks, 0);
  EXPECT_EQ(found, 0);
}

// A window that is not shown cannot take the focus, and one that has gone cannot be asked.
TEST_F(DesktopTest, AWindowThatCannotBeReachedIsNotReachedAfterAll) {
  Open(root, "Hidden");
  XSync(display, False);
  EXPECT_FALSE(FocusAndLeave("Hidden"));
  EXPECT_TRUE(IsWindowUp("Hidden", WindowType::Normal));
  EXPECT_FALSE(IsWindowUp("Hidden", WindowType::Dialog));

  const Window shown = Open(root, "Shown");
  XMapWindow(display, shown);
  XSync(display, False);
  EXPECT_TRUE(FocusAndLeave("Shown"));
  EXPECT_TRUE(AskWindowToClose("Shown"));
}

}  // namespace
}  // namespace smithereens
