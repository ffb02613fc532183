#include "core/saves/save_system.h"

#include "engine/inject/container.h"
#include "engine/platform/device/device.h"

namespace smithereens {

SaveFailureAlert::SaveFailureAlert(DataContainer& container, Device& device)
    : _failure(container.OnSaveFailed.Subscribe([this, &container, &device](const auto& reason) {
        if (std::exchange(_told, true)) return;
        // The system's dialog breaks lines only where it is told to, so each cause has its own.
        std::string causes;
        std::string_view rest = reason;
        for (std::size_t at; (at = rest.find(": ")) != rest.npos; rest.remove_prefix(at + 2)) {
          causes.append(rest.substr(0, at)).append(":\n");
        }
        causes += rest;
        device.Alert("Smithereens",
                     fmt::format("Your progress could not be saved.\n{}\n\nFree some space on "
                                 "the disk, or let the game write to {}.\nIt tries again whenever "
                                 "its window loses focus, and when it closes.",
                                 causes, container.SaveLocation().string()));
      })) {}

void SaveSystemInstaller(Container& container) {
  container.Bind<DataContainer>();
  container.BindNewComponent<DataIntegration>().Eager();
  container.Bind<PreSaveHooksManager>().WithSteps();
  container.Bind<SaveFailureAlert>().Eager();
}

}  // namespace smithereens
