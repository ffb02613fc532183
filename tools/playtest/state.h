#pragma once

// The lines of a script that look at the game's state.
namespace smithereens {

class Arguments;
class HeadlessGame;

// As one JSON line on standard output.
void PrintState(HeadlessGame& game, const Arguments& line);

// FIELD OP VALUE. Only numbers have an order.
void ExpectState(HeadlessGame& game, const Arguments& line);

}  // namespace smithereens
