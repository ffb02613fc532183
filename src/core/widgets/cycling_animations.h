#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace smithereens {

class Graphic;
class ImageGraphic;
class ParticleSystem;
class TextGraphic;

// An endless loop that draws the eye. Times are seconds; a target left empty is its own object's.
class CyclingAnimation : public Component {
 public:
  void Start() override {
    if (playOnStart) StartAnimation();
  }

  // Does nothing while the loop is playing.
  void StartAnimation();

  bool playOnStart = true;

 protected:
  virtual void BuildCycle(const Sequence& cycle) = 0;

  Sequence _sequence;
};

// Fades a graphic away and back.
class CyclingFade : public CyclingAnimation {
 public:
  float fadeInDelay = 0;
  float fadeInValue = 0;
  float fadeInDuration = 0.25f;
  float fadeInPause = 0.2f;
  Ease fadeInEase = Ease::OutCubic;
  float fadeOutValue = 1;
  float fadeOutDuration = 0.25f;
  float fadeOutPause = 0.2f;
  Ease fadeOutEase = Ease::OutCubic;

 protected:
  void BuildFade(const Sequence& cycle, Graphic& graphic) const;
};

class CyclingFadeImageComponent final : public CyclingFade {
 public:
  void Validate() override;

  Ref<ImageGraphic> image;

 private:
  void BuildCycle(const Sequence& cycle) override;
};

class CyclingFadeTextComponent final : public CyclingFade {
 public:
  void Validate() override;

  Ref<TextGraphic> text;

 private:
  void BuildCycle(const Sequence& cycle) override;
};

// Swells an object and lets it down again.
class CyclingScaleComponent final : public CyclingAnimation {
 public:
  void Validate() override {
    if (!target) target = Object();
  }

  Ref<SceneObject> target;
  float scaleInDelay = 0;
  float scaleInValue = 1.2f;
  float scaleInDuration = 0.25f;
  float scaleInPause = 0.2f;
  Ease scaleInEase = Ease::OutCubic;
  float scaleOutValue = 1;
  float scaleOutDuration = 0.25f;
  float scaleOutPause = 0.2f;
  Ease scaleOutEase = Ease::OutCubic;

 private:
  void BuildCycle(const Sequence& cycle) override;
};

// Plays and stops a particle effect.
class PlayStopVfxCycling final : public CyclingAnimation {
 public:
  void Validate() override;

  Ref<ParticleSystem> vfx;
  float delayBeforeStart = 0;
  float delayBetween = 0;
  float delayAfter = 0;

 private:
  void BuildCycle(const Sequence& cycle) override;
};

// A finger that lifts, presses and withdraws. Heights are local Y positions.
class TapAnimation final : public CyclingAnimation {
 public:
  TapAnimation() { playOnStart = false; }

  void Validate() override {
    if (!target) target = Object();
  }

  // Leaves the target at the finish height.
  void StopAnimation();

  Ref<SceneObject> target;
  float period = 0.4f;
  float upHeight = -5;
  float upScale = 1.1f;
  float upDuration = 0.25f;
  float upPause = 0;
  Ease upEase = Ease::OutCubic;
  float downHeight = 15;
  float downScale = 0.9f;
  float downDuration = 0.25f;
  float downPause = 0;
  Ease downEase = Ease::OutCubic;
  float finishHeight = -65;
  float finishScale = 1;
  float finishDuration = 0.2f;
  Ease finishEase = Ease::Linear;

 private:
  void BuildCycle(const Sequence& cycle) override;
};

// Sweeps an object from one point to another, again and again.
class CyclingLocalMoveAnimation final : public Component {
 public:
  void OnCreate() override { StartRoutine(MoveAfterDelay()); }

  Ref<SceneObject> target;
  Ref<SceneObject> startPoint;  // Both are read once, after the first delay.
  Ref<SceneObject> endPoint;
  float duration = 1;
  float firstDelay = 2;
  float period = 2;
  Ease ease = Ease::InOutSine;
  LoopType loopType = LoopType::Restart;

 private:
  Task<> MoveAfterDelay();
};

}  // namespace smithereens
