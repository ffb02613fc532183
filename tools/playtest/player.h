#pragma once

// The lines of a script that get into play and back to it.
namespace smithereens {

class Arguments;
class HeadlessGame;

// Whether the Game scene is open, and so its services can be asked for.
bool IsInGame(HeadlessGame& game);

// Whether a press in the middle of the screen would reach the weapon.
bool HudTakesInput(HeadlessGame& game);

void Start(HeadlessGame& game, const Arguments& line);
void Use(HeadlessGame& game, const Arguments& line);
void Resume(HeadlessGame& game, const Arguments& line);

// Presses on that part of the puppet for long enough to take hold of it, and stays down.
void Grab(HeadlessGame& game, const Arguments& line);

}  // namespace smithereens
