#pragma once

#include <optional>
#include <string_view>

// What a player does to the windows on the display of $DISPLAY, and sees of them, as a desktop
// without a window manager lets them: closing, focusing, finding where a window is.
namespace smithereens {

// A game's own window, or a dialog of the system's, told apart by the type that each declares.
enum class WindowType { Normal, Dialog };

// Asks the window of that title and type on the display of $DISPLAY to close, as its close button
// does. False if there is no such window yet, or if it went before it was asked.
bool AskWindowToClose(std::string_view title, WindowType type = WindowType::Normal);

// Whether a window of that title and type is up on the display of $DISPLAY.
bool IsWindowUp(std::string_view title, WindowType type);

// Whether the window of that title has the focus.
bool HasTheFocus(std::string_view title);

// Gives the focus to the desktop, as a click on it would where no window manager runs, or as a
// window manager that dies leaves it.
bool FocusTheDesktop();

// Where the window of that title is on its screen, and its size, in pixels. None if it is not up.
struct WindowPlace {
  int x, y, width, height;
};
std::optional<WindowPlace> PlaceOf(std::string_view title);

// Gives the window of that title the focus and then takes it away, as a click on it and then one
// on the desktop would. False if there is no such window yet, or if it is not shown or went before
// it had the focus.
bool FocusAndLeave(std::string_view title);

}  // namespace smithereens
