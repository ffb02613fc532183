#pragma once

namespace smithereens {

class Arguments;
class HeadlessGame;

// Works the current weapon as its input hint shows, at what is left of the puppet, and touches
// nothing but the input surface. True as soon as the puppet is dead, false after `seconds`.
bool AttackFor(HeadlessGame& game, double seconds);

// The same as a line of a script, which fails if the puppet survives.
void Attack(HeadlessGame& game, const Arguments& line);

}  // namespace smithereens
