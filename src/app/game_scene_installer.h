#pragma once

namespace smithereens {

class Container;

// The Game scene's services, made anew at every reload.
void GameSceneInstaller(Container& container);

}  // namespace smithereens
