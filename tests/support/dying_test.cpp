// A test's process that dies with a virtual screen, a game on it and a folder that may not be
// written up, as a test that crashes, that Xlib ends or that is killed. Once the game is up it
// says so on standard output, and dies:
//   dying_test FOLDER abort|exit|kill
// Everything that it starts carries SMITHEREENS_DYING_TEST=FOLDER in its environment.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/game_process.h"
#include "support/session.h"
#include "support/virtual_screen.h"

int main(int argc, char** argv) {
  using namespace smithereens;
  if (argc != 3) return 2;
  const std::filesystem::path folder = argv[1];
  const std::string death = argv[2];
  setenv("SMITHEREENS_DYING_TEST", folder.c_str(), true);

  const VirtualScreen screen({360, 640});
  std::filesystem::create_directory(folder / "forbidden");
  const std::optional<Janitor> forbidding = ForbidWrites(folder / "forbidden");
  GameProcess game(fmt::format("exec smithereens --data-dir '{}'", (folder / "data").string()));
  if (!game.Await([&] { return std::filesystem::exists(folder / "data/Saves/UserInventory.sav"); }))
    return 3;
  std::printf("up%s\n", forbidding ? ", forbidden" : "");
  std::fflush(stdout);

  if (death == "abort") std::abort();
  if (death == "kill") raise(SIGKILL);
  std::exit(1);
}
