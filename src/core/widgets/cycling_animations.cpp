/*
 * Builds and plays looping tween sequences for fades, scaling, particles, taps and sweeps.
 * StartAnimation makes the sequence, lets the subclass fill it through BuildCycle, and then sets
 * it to loop. The sweep stands apart: it starts its own sequence from a routine and does not use
 * that path.
 */
#include "core/widgets/cycling_animations.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"

namespace smithereens {

void CyclingAnimation::StartAnimation() {
  // A second start would otherwise put another loop on the same target and lose the handle to the
  // first.
  if (_sequence.IsActive()) return;
  _sequence = Sequence(*this);
  BuildCycle(_sequence);
  _sequence.SetLoops(kEndless);
}

// The "in" half goes to fadeInValue, which is 0 by default, so the graphic vanishes first and then
// returns. The default cycle lasts 0 + 0.25 + 0.2 + 0.25 + 0.2 = 0.9 seconds.
void CyclingFade::BuildFade(const Sequence& cycle, Graphic& graphic) const {
  cycle.Wait(fadeInDelay)
      .Append(FadeTo(graphic, fadeInValue, fadeInDuration).SetEase(fadeInEase))
      .Wait(fadeInPause)
      .Append(FadeTo(graphic, fadeOutValue, fadeOutDuration).SetEase(fadeOutEase))
      .Wait(fadeOutPause)
      .Link(graphic);
}

void CyclingFadeImageComponent::Validate() {
  if (!image) image = Object().Find<ImageGraphic>();
}

void CyclingFadeImageComponent::BuildCycle(const Sequence& cycle) { BuildFade(cycle, *image); }

void CyclingFadeTextComponent::Validate() {
  if (!text) text = Object().Find<TextGraphic>();
}

void CyclingFadeTextComponent::BuildCycle(const Sequence& cycle) { BuildFade(cycle, *text); }

void CyclingScaleComponent::BuildCycle(const Sequence& cycle) {
  cycle.Wait(scaleInDelay)
      .Append(ScaleTo(*target, scaleInValue, scaleInDuration).SetEase(scaleInEase))
      .Wait(scaleInPause)
      .Append(ScaleTo(*target, scaleOutValue, scaleOutDuration).SetEase(scaleOutEase))
      .Wait(scaleOutPause)
      .Link(*target);
}

void PlayStopVfxCycling::Validate() {
  if (!vfx) vfx = Object().Find<ParticleSystem>();
}

void PlayStopVfxCycling::BuildCycle(const Sequence& cycle) {
  cycle.Wait(delayBeforeStart)
      .Call([this] { vfx->Play(); })
      .Wait(delayBetween)
      .Call([this] { vfx->Stop(); })
      .Wait(delayAfter)
      .Link(*vfx);
}

// The loop is killed first, or it would go on moving the target. Only the height is then set; x
// and z keep their values.
void TapAnimation::StopAnimation() {
  _sequence.Kill();
  const Vec3 position = target->LocalPosition();
  target->SetLocalPosition({position.x, finishHeight, position.z});
}

void TapAnimation::BuildCycle(const Sequence& cycle) {
  // Join runs the scaling alongside the move, so a stroke lasts one duration, not two. The
  // sequence is returned so that a pause can be chained on.
  const auto stroke = [&](float height, float scale, float duration, Ease ease) {
    return cycle.Append(LocalMoveTo(*target, Axis::Y, height, duration).SetEase(ease))
        .Join(ScaleTo(*target, scale, duration).SetEase(ease));
  };
  // The wait is part of the loop and comes before every tap. By default a cycle takes 0.4 + 0.25 +
  // 0.25 + 0.2 = 1.1 seconds.
  cycle.Wait(period).Link(*target);
  stroke(upHeight, upScale, upDuration, upEase).Wait(upPause);
  stroke(downHeight, downScale, downDuration, downEase).Wait(downPause);
  stroke(finishHeight, finishScale, finishDuration, finishEase);
}

// The first delay happens once, while the period is repeated in each loop. By default the first
// sweep starts after 2 + 2 = 4 seconds, and later ones follow every 3. The move of zero length
// puts the target on the start point before each sweep.
Task<> CyclingLocalMoveAnimation::MoveAfterDelay() {
  co_await Delay(firstDelay);
  Sequence(*this)
      .Wait(period)
      .Append(MoveTo(*target, startPoint->Position(), 0))
      .Append(MoveTo(*target, endPoint->Position(), duration).SetEase(ease))
      .SetLoops(kEndless, loopType)
      .Link(*target);
}

}  // namespace smithereens
