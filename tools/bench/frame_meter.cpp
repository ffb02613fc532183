/*
 * Turns the game's frame events into a list of costs and ranks them. Usage is read as a frame
 * begins and subtracted as it ends, with any drawing in between, so a drawn frame's cost includes
 * its rendering.
 */
#include "bench/frame_meter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "bench/process_usage.h"
#include "engine/base/error.h"
#include "engine/platform/host/host_view.h"
#include "playtest/headless_game.h"

namespace smithereens {

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) throw Error("Nothing was measured");
  // Picks the nearest rank without interpolating: of 5 values, 0.5 gives index 2 and 0.95 gives
  // 3.8, rounded to 4.
  const auto place = values.begin() + std::lround(share * (values.size() - 1));
  std::ranges::nth_element(values, place);
  return *place;
}

double Percentile(const FrameCosts& frames, double FrameCost::*cost, double share) {
  std::vector<double> values;
  for (const FrameCost& frame : frames) values.push_back(frame.*cost);
  return Percentile(std::move(values), share);
}

FrameMeter::FrameMeter(HeadlessGame& game, int drawPeriod) : _game(game), _drawPeriod(drawPeriod) {
  Listen(game.BeforeFrame, [this] { BeginFrame(); });
  Listen(game.GetHost().OnDraw, [this] { Draw(); });
  Listen(game.AfterFrame, [this] { EndFrame(); });
}

FrameCosts FrameMeter::Measure(const std::function<void()>& play) {
  // Frames run outside a measurement are recorded too, and are dropped here.
  _frames.clear();
  play();
  return std::exchange(_frames, {});
}

void FrameMeter::BeginFrame() {
  _drawCalls = 0;
  _atStart = {CpuSeconds(), WallSeconds(), static_cast<double>(AllocationCount())};
}

void FrameMeter::Draw() {
  // Zero returns before the modulo, which would divide by it. A period of 40 draws frames 0, 40
  // and 80.
  if (_drawPeriod == 0 || _frameCount++ % _drawPeriod != 0) return;
  _drawCalls = _game.Headless().View().Draw().Stats().drawCalls;
  glFinish();
}

void FrameMeter::EndFrame() {
  _frames.push_back({CpuSeconds() - _atStart.cpuSeconds, WallSeconds() - _atStart.wallSeconds,
                     AllocationCount() - _atStart.allocations, static_cast<double>(_drawCalls)});
}

}  // namespace smithereens
