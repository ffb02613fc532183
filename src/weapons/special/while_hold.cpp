/*
 * Tells whether the finger is held on the scene, and starts or stops a particle effect when its
 * playing state disagrees.
 */
#include "weapons/special/while_hold.h"

#include "engine/particles/particle_system.h"
#include "weapons/input/input_services.h"

namespace smithereens {

bool WhileHold::IsHeld() const {
  return _input->IsFingerDown() && (overUiToo || !_input->IsOverUi());
}

void PlayParticleWhileHold::Update() {
  const bool held = IsHeld();
  if (held != particle->IsPlaying()) held ? particle->Play() : particle->Stop();
}

}  // namespace smithereens
