#pragma once

// The lines of a script that look at the game's state.
namespace smithereens {

class Arguments;
class HeadlessGame;

// As one JSON line on standard output.
void PrintState(HeadlessGame& game, const Arguments& line);

// FIELD OP VALUE. Only numbers have an order.
void ExpectState(HeadlessGame& game, const Arguments& line);

// The same, with S seconds: waits up to that long for it, and checks it in every frame of them.
void AwaitState(HeadlessGame& game, const Arguments& line);
void KeepState(HeadlessGame& game, const Arguments& line);

}  // namespace smithereens
