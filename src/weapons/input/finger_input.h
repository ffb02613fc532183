#pragma once

#include <array>

#include "engine/inject/steps.h"
#include "weapons/input/input_services.h"
#include "weapons/input/input_source.h"

namespace smithereens {

class Input;

// What both input services know of the pointer. The input surface does not count as UI.
class PointerInputService : public IInputService {
 public:
  bool IsOverUi() const final;
  Vec2 FingerPosition() const final;
  void Enable(bool state) final;
  bool IsEnabled() const { return _enabled; }

 protected:
  explicit PointerInputService(World& world);

  const Input& Pointer() const { return _input; }

 private:
  // Whether switching off must report a release.
  virtual bool IsPressUnderWay() const = 0;

  World& _world;
  const Input& _input;
  bool _enabled = true;
};

// Relays the HUD's input surface.
class InputServiceWithInputSource final : public PointerInputService {
 public:
  explicit InputServiceWithInputSource(World& world) : PointerInputService(world) {}

  // Takes the place of an earlier source.
  void SetInputSource(Ref<IInputSource> source);
  bool HasInputSource() const { return static_cast<bool>(_inputSource); }

  // Whether or not input is switched on.
  bool IsFingerDown() const override { return _inputSource && _inputSource->IsDown(); }

 private:
  bool IsPressUnderWay() const override { return IsFingerDown(); }
  Subscription Relay(Event<Vec2>& from, Event<Vec2>& to);

  Ref<IInputSource> _inputSource;
  std::array<Subscription, 3> _relays;
};

// Polls the pointer, for a scene with no input surface.
class InputService final : public PointerInputService, public ITickable {
 public:
  explicit InputService(World& world) : PointerInputService(world) {}

  void Tick() override;
  bool IsFingerDown() const override;
  bool TouchStartedOverUi() const { return _touchStartedOverUi; }

 private:
  bool IsPressUnderWay() const override;

  bool _touchStartedOverUi = false;
};

}  // namespace smithereens
