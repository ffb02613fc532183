/*
 * Enabling an environment makes it the scene's current one, replacing the last.
 */
#include "engine/render/environment.h"

#include "engine/render/drawable.h"
#include "engine/scene/world.h"

namespace smithereens {

void Environment::OnEnable() { GetWorld().System<RenderScene>().environment = this; }

}  // namespace smithereens
