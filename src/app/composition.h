#pragma once

namespace smithereens {

class SceneDirector;

// The scene that a composed game is launched with.
inline constexpr const char* kFirstScene = "Loading";

// Puts the whole game on a host's director, whose application container already holds the platform
// and the overlay: the templates, the application's bindings and the scenes. Throws for a bad
// asset.
void ComposeGame(SceneDirector& director);

}  // namespace smithereens
