#pragma once

#include <filesystem>

namespace smithereens {

// Runs this program again with this option and a data folder, to have it call StartAndQuit.
inline constexpr char kStartOption[] = "--start-in";

// Seconds from asking for a new process until it has drawn a playable frame and gone: the median
// of `runs`, for a player who has given consent.
double MeasureStart(int runs);

// Starts the game as the window does, against the real clock, and ends the process at once on the
// first playable frame.
[[noreturn]] void StartAndQuit(const std::filesystem::path& dataFolder);

}  // namespace smithereens
