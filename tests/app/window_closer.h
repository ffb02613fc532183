#pragma once

#include <string_view>

namespace smithereens {

// A game's own window, or a dialog of the system's, told apart by the type that each declares.
enum class WindowType { Normal, Dialog };

// Asks the window of that title and type on the display of $DISPLAY to close, as its close button
// does. False if there is no such window yet, or if it went before it was asked.
bool AskWindowToClose(std::string_view title, WindowType type = WindowType::Normal);

// Whether a window of that title and type is up on the display of $DISPLAY.
bool IsWindowUp(std::string_view title, WindowType type);

// Gives the window of that title the focus and then takes it away, as a click on it and then one
// on the desktop would. False if there is no such window yet, or if it is not shown or went before
// it had the focus.
bool FocusAndLeave(std::string_view title);

}  // namespace smithereens
