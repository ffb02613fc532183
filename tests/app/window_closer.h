#pragma once

#include <string_view>

namespace smithereens {

// Asks the window of that title on the display of $DISPLAY to close, as its close button does.
// False if there is no such window yet.
bool AskWindowToClose(std::string_view title);

}  // namespace smithereens
