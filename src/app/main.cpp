#include <CLI/CLI.hpp>

#include "app/composition.h"
#include "app/program.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/platform/host/process.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/platform/host/window_host.h"
#include "engine/render/assets.h"

namespace smithereens {
namespace {

// Bytes: of the main thread's stack, four times what the game was seen to need.
constexpr std::size_t kStack = 256 << 10;

// Of the files that the game opens once its window is up, at most those at a time: a save's record
// and its folder; the Pictures folder and a photo on each worker thread of each world; the pipe of
// a program that it starts; and the driver's cache of shaders.
constexpr int kFilesInPlay = 2 + (1 + 2 * Scheduler::kWorkerThreads) + 2 + 4;

// Fails if the shutdown logs an error, since that is when progress is saved.
int Play(const std::filesystem::path& dataFolder, std::optional<IVec2> size) {
  CheckAssets();
  const Assets assets;
  auto window = std::make_unique<WindowHost>(
      Folders{.data = dataFolder, .pictures = UserPicturesFolder(), .assets = assets.Folder()},
      size);
  ExpectOpenFiles(kFilesInPlay);  // Besides those of the display and the driver, open by now.
  window->SetIcon(assets.LoadImage(Sprite("icons/app.svg")));

  SceneDirector& director = window->GetHost().Director();
  ComposeGame(director);
  director.Launch(kFirstScene);
  window->Run();

  const int errorsInPlay = LoggedErrorCount();
  window.reset();
  return LoggedErrorCount() == errorsInPlay ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(int argc, char** argv) {
  CatchStopSignals();  // Before anything that may refuse to start, with a dialog.
  ExpectStack(kStack);
  std::optional<std::string> dataFolder;
  std::optional<std::string> size;
  CLI::App line("A breakable rag-doll, a finger, and a shop full of weapons.", "smithereens");
  line.add_option("--data-dir", dataFolder, "Keep progress here, not in $XDG_DATA_HOME/smithereens")
      ->type_name("DIR")
      ->check(CLI::Validator(RefuseEmpty, ""));
  line.add_option("--size", size, "Open the window at this size")->type_name("WxH");
  line.set_version_flag("--version", "smithereens " SMITHEREENS_VERSION);
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return line.exit(helpOrVersion);
  }
  const std::optional<IVec2> windowSize = size ? std::optional(ParseSize(*size)) : std::nullopt;
  return Play(dataFolder ? std::filesystem::path(*dataFolder) : UserDataFolder(), windowSize);
}

}  // namespace
}  // namespace smithereens

int main(int argc, char** argv) {
  using namespace smithereens;
  return RunProgram(
      "smithereens", [&] { return Main(argc, argv); }, Telling::PrintAndShow);
}
