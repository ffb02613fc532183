#pragma once

#include "core/flow/late_injection.h"

// Parts of a weapon that work only while the finger is down on the scene.
namespace smithereens {

class IInputService;
class ParticleSystem;

class WhileHold : public LateInjectable<> {
 public:
  void Construct(IInputService& input) { _input = &input; }

  bool overUiToo = false;  // Carries on while the finger slides across a button.

 protected:
  bool IsHeld() const;

 private:
  IInputService* _input = nullptr;
};

class EnableWhileHold final : public WhileHold {
 public:
  void Start() override { Update(); }  // Before the first physics step.
  void Update() override { target->SetActive(IsHeld()); }

  Ref<SceneObject> target;
};

class PlayParticleWhileHold final : public WhileHold {
 public:
  void Update() override;

  Ref<ParticleSystem> particle;
};

}  // namespace smithereens
