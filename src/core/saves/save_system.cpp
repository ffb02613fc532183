#include "core/saves/save_system.h"

#include "engine/inject/container.h"

namespace smithereens {

void SaveSystemInstaller(Container& container) {
  container.Bind<DataContainer>();
  container.BindNewComponent<DataIntegration>().Eager();
  container.Bind<PreSaveHooksManager>().WithSteps();
}

}  // namespace smithereens
