#pragma once

#include <functional>
#include <vector>

#include "engine/base/owner.h"

namespace smithereens {

class HeadlessGame;

// What one frame took. Each is a double so that any of them can be ranked.
struct FrameCost {
  double cpuSeconds = 0;  // Of the game's thread.
  double wallSeconds = 0;
  double allocations = 0;
  double drawCalls = 0;
};

using FrameCosts = std::vector<FrameCost>;

// The value that `share` of the others lie below: 0.5 is the median and 1 the largest.
double Percentile(std::vector<double> values, double share);
double Percentile(const FrameCosts& frames, double FrameCost::*cost, double share);

// Draws a headless game where a window would, waits for the last pixel, and measures its frames.
class FrameMeter : public Owner {
 public:
  // Draws one frame in `drawPeriod`, and none for 0. The game must outlive the meter.
  FrameMeter(HeadlessGame& game, int drawPeriod);

  void SetDrawPeriod(int drawPeriod) { _drawPeriod = drawPeriod; }

  // Of every frame that `play` lets run. What it does between frames is not counted.
  FrameCosts Measure(const std::function<void()>& play);

 private:
  void BeginFrame();
  void Draw();
  void EndFrame();

  HeadlessGame& _game;
  int _drawPeriod;
  long _frameCount = 0;
  int _drawCalls = 0;
  FrameCost _atStart;
  FrameCosts _frames;
};

}  // namespace smithereens
