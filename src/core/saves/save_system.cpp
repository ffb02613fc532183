/*
 * Turns failed saves into a single dialog for the player, and binds the classes that save and
 * report. A failing save raises the container's event with a list of failures. The alert's
 * subscription gathers their causes, picks advice by the source of each, and shows both together.
 * A flag in the alert then silences it for the rest of its life.
 */
#include "core/saves/save_system.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/inject/container.h"
#include "engine/platform/device/device.h"

namespace smithereens {

namespace {

// What the player can do about it.
std::string AdviceFor(SaveFailure::Source source, const std::filesystem::path& saves) {
  using enum SaveFailure::Source;
  // Only Other, or a value with no case here, reaches the general advice after the switch. There
  // is no default label, so a compiler can warn when a new source is left out.
  switch (source) {
    case Record:
      return "That is a fault of the game itself.";
    case FullDisk:
      return "Free some space on the disk by deleting files that you do not need.";
    case Quota:
      return "Delete some of your files: your share of the disk is used up.";
    case FileSizeLimit:
      return "Raise the limit on the size of the files that the game may write (ulimit -f).";
    case OpenFiles:
      return "Restart the game, or raise its limit on open files (ulimit -n).";
    case SystemOpenFiles:
      return "Close some other programs: the system has too many files open.";
    case ReadOnlyDisk:
      return fmt::format("Make the disk of {} writable, or keep the game's data on another.",
                         saves.string());
    case Permissions:
      return fmt::format("Let the game write to {}.", saves.string());
    case FolderMoved:
      return "Put the folder back, or restart the game to play on from the one there now.";
    case Other:
      break;
  }
  return fmt::format("Check the disk, and let the game write to {}.", saves.string());
}

}  // namespace

SaveFailureAlert::SaveFailureAlert(DataContainer& container, Device& device)
    : _failure(container.OnSaveFailed.Subscribe([this, &container, &device](const auto& failures) {
        // The flag is set before the dialog opens, so a save that fails meanwhile does not raise a
        // second one.
        if (std::exchange(_told, true)) return;
        // The system's dialog breaks lines only where it is told to, so each cause has its own,
        // and so does each piece of advice, once however many causes call for it.
        std::vector<std::string> causes;
        std::vector<std::string> advice;
        for (const SaveFailure& failure : failures) {
          causes.push_back(failure.cause);
          std::string line = AdviceFor(failure.source, container.SaveLocation());
          // The texts are compared, not the sources: two OpenFiles failures and one Quota failure
          // give three lines of causes but two of advice.
          if (std::ranges::find(advice, line) == advice.end()) advice.push_back(std::move(line));
        }
        device.Alert("Smithereens",
                     fmt::format("Your progress could not be saved.\n{}\n\n{}\nIt tries again "
                                 "whenever its window loses focus, and when it closes.",
                                 fmt::join(causes, "\n"), fmt::join(advice, "\n")));
      })) {}

void SaveSystemInstaller(Container& container) {
  container.Bind<DataContainer>();
  container.BindNewComponent<DataIntegration>().Eager();
  container.Bind<PreSaveHooksManager>().WithSteps();
  // The alert works only through the subscription made in its constructor, so it has to exist
  // before the first save fails.
  container.Bind<SaveFailureAlert>().Eager();
}

}  // namespace smithereens
