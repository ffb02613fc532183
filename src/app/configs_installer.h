#pragma once

#include "core/config/config_node.h"
#include "engine/inject/container.h"
#include "engine/render/assets.h"
#include "engine/scene/template_library.h"

namespace smithereens {

// Binds "config/<name>.json" as a T.
template <class T>
void BindConfig(Container& container, std::string_view name) {
  World& world = container.GetWorld();
  container.BindValue(ReadConfig<T>(world.System<Assets>(), world.System<TemplateLibrary>(), name));
}

// Reads the game's configuration files and binds each as its struct. A bad file throws.
void ConfigsInstaller(Container& container);

}  // namespace smithereens
