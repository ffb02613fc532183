#pragma once

namespace smithereens {

class Arguments;
class HeadlessGame;

// Plays at random under a Watchdog, and comes back to the HUD every 20 seconds and at the end. Each
// move is a line of a script and is logged, so that a failure can be replayed and cut down.
void Monkey(HeadlessGame& game, const Arguments& line);

}  // namespace smithereens
