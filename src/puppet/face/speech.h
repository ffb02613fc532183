#pragma once

#include <string>
#include <vector>

#include "core/flow/late_injection.h"
#include "engine/tween/tween.h"

namespace smithereens {

class CanvasGroup;
class IPuppetHitListener;
class TextGraphic;
struct SpeechConfig;

// A line of text that fades in and out. A new fade replaces the last; switching the bubble off
// clears it.
class SpeechBubble final : public Component {
 public:
  void OnDisable() override;

  void SetText(std::string_view text);

  Tween Show() { return Fade(1); }
  Tween Hide() { return Fade(0); }

  // The bubble is busy from the call until the fade completes.
  Tween Show(float delay) { return FadeLater(1, delay); }
  Tween Hide(float delay) { return FadeLater(0, delay); }

  // Stops the fade where it is.
  void Kill();

  bool IsActive() const;
  bool IsBusy() const { return _busy; }

  Ref<TextGraphic> replica;
  Ref<CanvasGroup> group;

 private:
  Tween Fade(float alpha);
  Tween FadeLater(float alpha, float delay);

  Tween _fade;
  bool _busy = false;
};

// Base of the speakers. Whichever finds their bubble free first has it until it is hidden again.
class SpeechComponent : public LateInjectable<> {
 public:
  void Construct(const SpeechConfig& config) { _config = &config; }

  SpeechBubble& Bubble() const { return *bubble; }
  const SpeechConfig& Config() const { return *_config; }

  Ref<SpeechBubble> bubble;

 protected:
  SpeechComponent() { InjectThrough<SpeechComponent>(); }

  bool CanSpeak() const;

  // Shows one of the lines, if there are any, after `delay` seconds and for `timeout`.
  void Say(const std::vector<std::string>& lines, float delay, float timeout);

 private:
  const SpeechConfig* _config = nullptr;
};

// Speaks up when the puppet has not been hit for a while.
class IdleSpeechBubbleInvoke final : public SpeechComponent {
 public:
  void Construct(IPuppetHitListener& hitListener) { _hitListener = &hitListener; }
  void Start() override;
  void Update() override;

 private:
  IPuppetHitListener* _hitListener = nullptr;
  float _time = 0;  // Seconds until the next line.
};

// Answers hits.
class ActiveSpeechBubbleInvoke final : public SpeechComponent {
 public:
  void Construct(IPuppetHitListener& hitListener) { _hitListener = &hitListener; }
  void Start() override;

 private:
  IPuppetHitListener* _hitListener = nullptr;
};

}  // namespace smithereens
