#pragma once

#include "engine/scene/component.h"

namespace smithereens {

// Tells a weapon's effects that the weapon has damaged the puppet, and where in the world.
class DamageEvent final : public Component {
 public:
  void Fire(Vec3 position) const { OnDamage(position); }

  Event<Vec3> OnDamage;
};

}  // namespace smithereens
