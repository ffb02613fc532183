/*
 * Runs the scenarios one after another and gathers their figures into one JSON object, printed as
 * a single line. Start time and simulation come first, each with games of their own; then one
 * shared game goes through frames, windows, restarts and photos, each stage going on from where
 * the last one left it. The same program also serves as the child process whose start is timed,
 * when it is given the start option.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "bench/process_usage.h"
#include "bench/scenarios.h"
#include "bench/start_time.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/storage/folders.h"
#include "playtest/headless_game.h"

namespace smithereens {
namespace {

using Report = nlohmann::ordered_json;

// How much of everything to run.
struct Plan {
  int starts = 3;
  int simulatedFights = 5;
  int drawPeriod = 1;
  int timedRestarts = 20;  // Memory is taken to have settled after these.
  int restarts = 200;
  IVec2 photoSize{8000, 6000};
};

// Keeps every stage but shrinks it, so that each path through the code still runs.
constexpr Plan kQuickPlan{.starts = 1,
                          .simulatedFights = 1,
                          .drawPeriod = 40,
                          .timedRestarts = 1,
                          .restarts = 2,
                          .photoSize = {800, 600}};

// A restart that only counts for memory is drawn this much more seldom, yet at least once.
constexpr int kUntimedDrawPeriod = 6;

double Tenths(double value) { return std::round(value * 10) / 10; }
double Hundredths(double value) { return std::round(value * 100) / 100; }
double Milliseconds(double seconds) { return Tenths(seconds * 1e3); }
double Microseconds(double seconds) { return Tenths(seconds * 1e6); }

// Nothing is drawn: a software rasteriser's share of the caches would count as the game's time.
// Each fight is followed by the bare rag-doll for as many frames, so that both see the machine
// at the same speed, and the budgets are ratios to the rag-doll's median.
void MeasureSimulation(const Plan& plan, Report& report) {
  FrameCosts frames;
  FrameCosts reference;
  for (int fight = 0; fight < plan.simulatedFights; ++fight) {
    // Each fight has a new game and a seed of its own, 1 for the first, which its rag-doll shares.
    // The costs of all fights are pooled before they are ranked.
    HeadlessGame game({.seed = fight + 1u});
    FrameMeter meter(game, 0);
    GetReady(game);
    const FrameCosts fought = Fight(game, meter);
    std::ranges::copy(fought, std::back_inserter(frames));
    std::ranges::copy(BareRagdoll(static_cast<int>(fought.size()), fight + 1u),
                      std::back_inserter(reference));
  }
  const double median = Percentile(frames, &FrameCost::cpuSeconds, 0.5);
  const double p99 = Percentile(frames, &FrameCost::cpuSeconds, 0.99);
  const double bare = Percentile(reference, &FrameCost::cpuSeconds, 0.5);
  report["sim_us_median"] = Microseconds(median);
  report["sim_us_p99"] = Microseconds(p99);
  report["ragdoll_us_median"] = Microseconds(bare);
  // Dividing by the rag-doll's median cancels the machine's speed: 300 µs against 120 µs gives
  // 2.5, and both would double on a machine half as fast.
  report["sim_ratio_median"] = Hundredths(median / bare);
  report["sim_ratio_p99"] = Hundredths(p99 / bare);
}

void MeasureFrames(HeadlessGame& game, FrameMeter& meter, Report& report) {
  // Idle has to come first, since the fight ends in a knock-out and the windows are measured from
  // there.
  const FrameCosts idle = Idle(game, meter);
  const FrameCosts fight = Fight(game, meter);
  report["frame_ms_median"] = Milliseconds(Percentile(fight, &FrameCost::wallSeconds, 0.5));
  report["frame_ms_p95"] = Milliseconds(Percentile(fight, &FrameCost::wallSeconds, 0.95));
  // A share of 1 picks the largest value. Counts are kept as doubles for ranking, so they are
  // rounded back to whole numbers here.
  report["draw_calls_max"] = std::lround(Percentile(fight, &FrameCost::drawCalls, 1));
  report["idle_allocations_median"] = std::lround(Percentile(idle, &FrameCost::allocations, 0.5));
}

void MeasureWindows(HeadlessGame& game, FrameMeter& meter, Report& report) {
  double longest = 0;
  for (const auto& [window, seconds] : OpenWindows(game, meter)) {
    report["windows_ms"][std::string(window)] = Milliseconds(seconds);
    longest = std::max(longest, seconds);
  }
  report["window_open_ms"] = Milliseconds(longest);
}

void MeasureRestarts(const Plan& plan, HeadlessGame& game, FrameMeter& meter, Report& report) {
  std::vector<double> longest;
  longest.reserve(plan.timedRestarts);
  for (int restart = 0; restart < plan.timedRestarts; ++restart) {
    // Each restart is reduced to its worst frame, and the median of those is reported, so one
    // unlucky restart does not decide the figure.
    longest.push_back(Percentile(Restart(game, meter), &FrameCost::wallSeconds, 1));
  }
  report["reload_ms"] = Milliseconds(Percentile(longest, 0.5));

  const double settled = ResidentMegabytes();
  // Changes the shared meter for good: the photo stage that follows also draws at this period, 6
  // in the full plan and 240 in the quick one.
  meter.SetDrawPeriod(plan.drawPeriod * kUntimedDrawPeriod);
  // Counts on from the timed restarts, so `restarts` is the total: 20 timed and 180 untimed in the
  // full plan, one of each in the quick one.
  for (int restart = plan.timedRestarts; restart < plan.restarts; ++restart) Restart(game, meter);
  report["rss_growth_mb"] = Tenths(ResidentMegabytes() - settled);
}

void MeasurePhoto(HeadlessGame& game, FrameMeter& meter, const std::filesystem::path& photo,
                  Report& report) {
  const FrameCosts frames = PickPhoto(game, meter, photo);
  // The longest single frame, so this is the worst stall the player sees and not the time the
  // whole errand takes.
  report["photo_ms"] = Milliseconds(Percentile(frames, &FrameCost::wallSeconds, 1));
  report["photo_rss_mb"] = Tenths(PeakResidentMegabytes());
  const FrameCosts left = LeavePhoto(game, meter, photo);
  report["photo_cancel_ms"] = Milliseconds(Percentile(left, &FrameCost::wallSeconds, 1));
}

Report Measure(const Plan& plan) {
  // Made first, and then forgotten by the peak, which is to be the game's alone.
  const TemporaryFolder camera;
  const std::filesystem::path photo = camera.Path() / "camera.jpg";
  WriteCameraPhoto(photo, plan.photoSize);
  ForgetPeakResident();

  Report report;
  // The timed starts run in child processes, whose memory does not enter this process's peak.
  report["start_ms"] = Milliseconds(MeasureStart(plan.starts));
  MeasureSimulation(plan, report);

  HeadlessGame game;
  FrameMeter meter(game, plan.drawPeriod);
  GetReady(game);
  MeasureFrames(game, meter, report);
  MeasureWindows(game, meter, report);
  MeasureRestarts(plan, game, meter, report);
  // Read before the photo stage, because the peak only rises and decoding a large photo could lift
  // it. The photo's own peak is read afterwards.
  report["rss_mb"] = Tenths(PeakResidentMegabytes());
  MeasurePhoto(game, meter, photo, report);
  return report;
}

int Main(int argc, char** argv) {
  bool isQuick = false;
  std::optional<std::string> startFolder;
  CLI::App line("Measures the game, with no display, and prints a JSON line.", "smithereens-bench");
  line.add_flag("--quick", isQuick, "Only show that it works: the figures mean nothing");
  // The empty group hides the option from the help text, as only this program passes it to itself.
  line.add_option(kStartOption, startFolder)->group("")->check(CLI::Validator(RefuseEmpty, ""));
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return line.exit(help);
  }
  CheckAssets();
  // Does not return, so a child never goes on to measure anything.
  if (startFolder) StartAndQuit(*startFolder);

  const Report report = Measure(isQuick ? kQuickPlan : Plan());
  // Checked before printing, so a run that logged errors gives no report at all.
  if (LoggedErrorCount() > 0) throw Error("Errors logged: {}", LoggedErrorCount());
  fmt::print("{}\n", report.dump());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace smithereens

int main(int argc, char** argv) {
  using namespace smithereens;
  return RunProgram("smithereens-bench", [&] { return Main(argc, argv); });
}
