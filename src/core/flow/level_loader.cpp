/*
 * Finds a location's template by its configured path and instantiates it as a level.
 */
#include "core/flow/level_loader.h"

#include "core/flow/resource_loader.h"
#include "engine/scene/world.h"
#include "progression/levels/game_level.h"
#include "progression/levels/levels_config.h"

namespace smithereens {

Task<Ref<GameLevel>> LevelLoader::Load(LocationId id) {
  _loadedLevelNumber = static_cast<int>(id) + 1;
  // Require throws if the configured path has no template.
  co_return _world.Instantiate(_resources.Require(_config.PathOf(id))).Get<GameLevel>();
}

}  // namespace smithereens
