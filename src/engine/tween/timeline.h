#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/owner.h"
#include "engine/tween/tween.h"

namespace smithereens {

// What a Tween handle stands for: one changing value, or steps that are timelines themselves.
// Times are seconds.
struct Timeline {
  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  // With its delay and all its cycles; infinite when endless.
  double Length() const;
  bool IsActive() const;

  // Plays forward to `time`, firing in order whatever lies on the way.
  void PlayTo(double time);
  void Complete();
  // Stops it and its steps for good.
  void End();

  double duration = 0;  // Of one cycle.
  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool inPhysicsSteps = false;
  std::vector<Lifetime> owners;

  std::function<void()> begin;
  std::function<void(float)> apply;
  std::vector<Step> steps;
  double lastAppended = 0;

  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::vector<TaskSource<>> waiters;

  double elapsed = 0;
  bool nested = false;

 private:
  bool RunsBackwards(long cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
  void Start();
  void ResumeWaiters();
  void PlayCycleTo(double time);
  void NextCycle();
  void Reset();
  void RewindTo(double time);
  void RewindCycleTo(double time);

  long _cycle = 0;
  bool _started = false;
  bool _completed = false;
  bool _killed = false;
};

// Plays the world's timelines in the order in which they were made. A system of the world.
class TimelinePlayer : public Owner {
 public:
  explicit TimelinePlayer(World& world);

  std::shared_ptr<Timeline> Create(const Tracked& owner);

 private:
  void Advance(float seconds, bool physicsStep);

  std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace smithereens
