#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

// What the programs that run the game have in common.
namespace smithereens {

// How a program tells of the failure that ends it. One that may be started from the desktop shows
// it in a dialog too, where there is a display, since nobody may be reading its standard error.
enum class Telling { Print, PrintAndShow };

// The exit status of `run`, in a process set up as a careful program's (SetUpProcess). If it
// throws, that is one line on standard error and a failure; running out of memory too.
int RunProgram(std::string_view name, const std::function<int()>& run,
               Telling telling = Telling::Print);

// For a check of an option on the command line: why its value cannot be taken, or nothing. An
// empty one names nothing, and the option would then mean what its user did not ask for.
std::string RefuseEmpty(const std::string& value);

// Of the option `--size WxH`. Throws for anything that the game cannot be played at.
IVec2 ParseSize(std::string_view text);

// Throws, naming the first asset that is missing, damaged or too large, so that none is missed in
// the middle of a game: each is read, and the font, the pictures and the configuration parsed.
void CheckAssets();

}  // namespace smithereens
