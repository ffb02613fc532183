#pragma once

#include <chrono>

namespace smithereens {

using UtcTime = std::chrono::system_clock::time_point;

// The time outside the game, which runs on while the game stands still.
class Clock {
 public:
  virtual ~Clock() = default;

  // The calendar's time. The user may set it back.
  virtual UtcTime Now() const = 0;

  // How far the local clock is ahead of UTC.
  virtual std::chrono::minutes UtcOffset() const = 0;

  // Seconds from an arbitrary moment; never goes back.
  virtual double Uptime() const = 0;

  // Whether work on other threads takes none of this clock's time, so that a wait for it holds up
  // the frame rather than letting frames go on. That keeps a run repeatable.
  virtual bool StopsForWork() const { return false; }
};

// A clock that moves only when told to.
class VirtualClock final : public Clock {
 public:
  UtcTime Now() const override;
  std::chrono::minutes UtcOffset() const override { return utcOffset; }
  double Uptime() const override { return _uptime; }
  bool StopsForWork() const override { return stopsForWork; }

  void Advance(double seconds) { _uptime += seconds; }

  UtcTime start = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1);  // Now at uptime 0.
  std::chrono::minutes utcOffset{0};
  bool stopsForWork = true;  // Off where frames are measured as a window would run them.

 private:
  double _uptime = 0;
};

}  // namespace smithereens
