#pragma once

namespace smithereens {

// A roulette shown after a death: the player spins or skips, and leaving revives the puppet.
struct ManualMode {};

// A roulette shown from the gallery: it spins by itself, and collecting is the only way out.
struct AutoMode {};

}  // namespace smithereens
