#pragma once

namespace smithereens {

class Container;

// Reads the game's configuration files and binds each as its struct. A bad file throws.
void ConfigsInstaller(Container& container);

}  // namespace smithereens
