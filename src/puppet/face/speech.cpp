/*
 * Shows random lines in a bubble, either after a spell without hits or in answer to one. Speakers
 * first check that the bubble is free, then Say sets the text, fades it in and chains the fade
 * out. The bubble's alpha and busy flag are the state that speakers sharing it go by.
 */
#include "puppet/face/speech.h"

#include "core/helpers/collection_extensions.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "puppet/face/speech_config.h"
#include "weapons/effects/hit_listener.h"

namespace smithereens {
namespace {

constexpr float kFadeTime = 0.25f;  // Seconds.

}  // namespace

void SpeechBubble::OnDisable() {
  Kill();
  group->alpha = 0;
}

void SpeechBubble::SetText(std::string_view text) { replica->SetText(text); }

void SpeechBubble::Kill() {
  _fade.Kill();
  _busy = false;
}

bool SpeechBubble::IsActive() const { return group->alpha != 0; }

Tween SpeechBubble::Fade(float alpha) {
  Kill();
  _fade = TweenTo(*group, &CanvasGroup::alpha, alpha, kFadeTime).Link(*this);
  return _fade;
}

Tween SpeechBubble::FadeLater(float alpha, float delay) {
  Tween fade = Fade(alpha).SetDelay(delay).OnComplete([this] { _busy = false; });
  // Must follow the call to Fade, which clears the flag through Kill.
  _busy = true;
  return fade;
}

bool SpeechComponent::CanSpeak() const {
  // During a delayed show the alpha is still 0, so only the busy flag keeps another speaker out.
  return IsActiveAndEnabled() && !bubble->IsActive() && !bubble->IsBusy();
}

void SpeechComponent::Say(const std::vector<std::string>& lines, float delay, float timeout) {
  if (lines.empty()) return;
  bubble->SetText(CollectionExtensions::Random(lines, Random()));
  // With a delay of 2 and a timeout of 3, the line fades in from 2 to 2.25 seconds and out from
  // 5.25 to 5.5.
  bubble->Show(delay).OnComplete([shown = bubble, timeout] { shown->Hide(timeout); });
}

void IdleSpeechBubbleInvoke::Start() {
  Listen(_hitListener->OnPuppetHit, [this](int) { _time = Config().IdleCooldown(); });
  _time = Config().IdleCooldown();
}

void IdleSpeechBubbleInvoke::Update() {
  if (!CanSpeak()) return;
  // The countdown moves only while the bubble is free, so it stands still during another speaker's
  // line.
  if (_time > 0) {
    _time -= DeltaTime();
    return;
  }
  Say(Config().IdleReplicas(), Config().IdleCooldown(), Config().IdleTimeout());
  _time = Config().IdleCooldown();
}

void ActiveSpeechBubbleInvoke::Start() {
  Listen(_hitListener->OnPuppetHit, [this](int) {
    if (!CanSpeak()) return;
    Say(Config().ActiveReplicas(), Config().ActiveCooldown(), Config().ActiveTimeout());
  });
}

}  // namespace smithereens
