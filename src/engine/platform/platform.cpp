/*
 * Hands a platform's parts to a container as instances, and builds a set of folders around one
 * data folder, with the assets folder taken from Assets() instead.
 */
#include "engine/platform/platform.h"

#include "engine/inject/container.h"
#include "engine/render/assets.h"

namespace smithereens {

void Platform::BindInto(Container& container) const {
  container.BindInstance(folders);
  container.BindInstance(files);
  container.BindInstance(preferences);
  container.BindInstance(http);
  container.BindInstance(haptics);
  container.BindInstance(device);
  container.BindInstance(performance);
}

Folders SelfContainedFolders(const std::filesystem::path& data) {
  return {.data = data, .pictures = data / "Pictures", .assets = Assets().Folder()};
}

}  // namespace smithereens
