#include "core/saves/save_system.h"

#include <fmt/ranges.h>

#include "engine/inject/container.h"
#include "engine/platform/device/device.h"

namespace smithereens {

SaveFailureAlert::SaveFailureAlert(DataContainer& container, Device& device)
    : _failure(container.OnSaveFailed.Subscribe([this, &container, &device](const auto& causes) {
        if (std::exchange(_told, true)) return;
        // The system's dialog breaks lines only where it is told to, so each cause has its own.
        device.Alert("Smithereens",
                     fmt::format("Your progress could not be saved.\n{}\n\nFree some space on "
                                 "the disk, or let the game write to {}.\nIt tries again whenever "
                                 "its window loses focus, and when it closes.",
                                 fmt::join(causes, "\n"), container.SaveLocation().string()));
      })) {}

void SaveSystemInstaller(Container& container) {
  container.Bind<DataContainer>();
  container.BindNewComponent<DataIntegration>().Eager();
  container.Bind<PreSaveHooksManager>().WithSteps();
  container.Bind<SaveFailureAlert>().Eager();
}

}  // namespace smithereens
