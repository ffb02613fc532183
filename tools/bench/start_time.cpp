/*
 * Times a cold start by running this same program as a child and waiting for it to end. The parent
 * first prepares a data folder with consent given, then starts the children in it one after
 * another and takes the median. Each child plays frames at the real pace until the HUD takes
 * input, and reports success or failure by its exit status.
 */
#include "bench/start_time.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/frame_meter.h"
#include "bench/process_usage.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/device/device.h"
#include "engine/platform/host/frame_limiter.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"

namespace smithereens {
namespace {

constexpr int kFrameRate = 60;
constexpr double kPatience = 30;  // Seconds of the game's time.

void GiveConsent(const std::filesystem::path& dataFolder) {
  HeadlessGame game({.dataFolder = dataFolder});
  game.Launch();
  game.Run("start");
}

double TimeStart(const std::filesystem::path& dataFolder) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const char* words[] = {program.c_str(), kStartOption, dataFolder.c_str(), nullptr};
  const double start = WallSeconds();
  pid_t child = 0;
  int status = 0;
  // Any status but zero is a failure, whether the child exited with an error or was killed by a
  // signal.
  if (posix_spawn(&child, words[0], nullptr, nullptr, const_cast<char**>(words), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw Error("The game did not start in a process of its own");
  }
  return WallSeconds() - start;
}

}  // namespace

double MeasureStart(int runs) {
  const TemporaryFolder folder;
  GiveConsent(folder.Path());
  std::vector<double> times(runs);
  for (double& time : times) time = TimeStart(folder.Path());
  return Percentile(std::move(times), 0.5);
}

void StartAndQuit(const std::filesystem::path& dataFolder) {
  HeadlessGame game({.dataFolder = dataFolder});
  game.Headless().View();
  // Its figures are never read; it is here to draw every frame.
  const FrameMeter drawing(game, 1);
  game.Launch();

  // The loading screen's animation takes its real time, and a slow frame moves it on further.
  const SystemClock clock;
  FrameLimiter limiter(clock, SleepFor);
  while (!HudTakesInput(game)) {
    if (game.GetWorld().Time() > kPatience) throw Error("Gave up waiting for the HUD");
    const float deltaTime = limiter.WaitForFrame(kFrameRate);
    game.GetPlatform().clock.Advance(deltaTime);
    game.GetHost().Frame(deltaTime);
  }
  // Skips destructors and exit handlers, so shutting down is not timed. Logged errors become a
  // failing status, which makes TimeStart throw.
  std::_Exit(LoggedErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace smithereens
