#include "core/saves/save_system.h"

#include "engine/inject/container.h"
#include "engine/platform/device/device.h"

namespace smithereens {

SaveFailureAlert::SaveFailureAlert(DataContainer& container, Device& device)
    : _failure(container.OnSaveFailed.Subscribe([this, &container, &device](const auto& reason) {
        if (std::exchange(_told, true)) return;
        device.Alert("Smithereens",
                     fmt::format("Your progress could not be saved. {}.\n\nFree some space on the "
                                 "disk, or let the game write to {}. It tries again whenever the "
                                 "window loses focus, and when the game closes.",
                                 reason, container.SaveLocation().string()));
      })) {}

void SaveSystemInstaller(Container& container) {
  container.Bind<DataContainer>();
  container.BindNewComponent<DataIntegration>().Eager();
  container.Bind<PreSaveHooksManager>().WithSteps();
  container.Bind<SaveFailureAlert>().Eager();
}

}  // namespace smithereens
