#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace smithereens {

// A loop that its owner runs and stops. Times are seconds.
class EndlessAnimation : public Component {
 public:
  // Does nothing while the loop is playing.
  void Run();

  // With `waitComplete` it jumps to the end of its cycle first.
  void Stop(bool waitComplete);
  void Restart();

  Ref<SceneObject> target;
  float period = 0;  // The rest before each cycle.

 protected:
  virtual void BuildCycle(const Sequence& cycle) = 0;

 private:
  Sequence _sequence;
};

// Punches the target's scale now and then.
class EndlessBounce final : public EndlessAnimation {
 public:
  EndlessBounce() { period = 2; }

  void Start() override {
    if (bounceFromStart) Run();
  }

  float maxValue = 0.35f;
  float maxValueDuration = 0.3f;
  Ease maxEase = Ease::InOutSine;
  int vibroCount = 1;
  bool bounceFromStart = true;

 private:
  void BuildCycle(const Sequence& cycle) override;
};

// Bobs the target between the local positions of two others.
class EndlessTopDown final : public EndlessAnimation {
 public:
  void Start() override {
    if (moveFromStart) Run();
  }

  Ref<SceneObject> topPosition;
  Ref<SceneObject> downPosition;
  float stepDuration = 0;
  bool moveFromStart = true;

 private:
  void BuildCycle(const Sequence& cycle) override;
};

}  // namespace smithereens
