#include "core/flow/level_loader.h"

#include "core/flow/resource_loader.h"
#include "engine/scene/world.h"
#include "progression/levels/game_level.h"
#include "progression/levels/levels_config.h"

namespace smithereens {

Task<Ref<GameLevel>> LevelLoader::Load(LocationId id) {
  const std::string path = "levels/" + _config[id];
  _loadedLevelNumber = static_cast<int>(id) + 1;
  co_return _world.Instantiate(_resources.Require(path)).Get<GameLevel>();
}

}  // namespace smithereens
