#pragma once

#include <array>

#include "engine/render/drawable.h"
#include "weapons/contacts/contact_actions.h"
#include "weapons/contacts/damage_actions.h"

// What gives a swung weapon its feel: its weight, its trail and its shove.
namespace smithereens {

// How a weapon answers the hand that turns it.
struct Heft {
  float stiffness = 600;  // Of the spring that pulls it after its pivot, per second squared.
  float damping = 36;     // Per second; below twice the root of the stiffness, it overshoots.
  float edgeTurn = 0;     // The rate at which it rolls to lead with its X axis.
  Vec3 recoil;            // Added to its turning velocity by a hit.
};

// Swings its object after its parent's +Z on a spring.
class SwingMotion final : public DoAfterDamageWithCooldown {
 public:
  void Start() override;
  void Update() override;

  // That of a point one unit along the weapon.
  Vec3 Velocity() const { return _velocity; }

  Heft heft;

 private:
  void AfterDamageWithCooldown(Vec3) override { _velocity += heft.recoil; }
  void LeadWithEdge(float seconds);

  Vec3 _heading = kForward;
  Vec3 _velocity;
  float _roll = 0;  // Degrees.
};

// A fading ribbon behind a stretch of its object's Z axis.
class SwingTrail final : public Drawable {
 public:
  void Start() override;
  void LateUpdate() override;
  void Draw(DrawSink& sink) const override;

  float from = 0;
  float to = 1;
  Material material = Material::Translucent();

 private:
  static constexpr int kFrames = 10;

  struct Rib {
    Vec3 inner;
    Vec3 outer;
  };

  Rib CurrentRib() const;

  std::array<Rib, kFrames> _ribs;  // The newest first.
  Mesh _ribbon;
};

// Pushes the way the weapon is going, and the harder the faster it goes.
class PushPuppetAlongSwing final : public DoAfterCollision {
 public:
  Ref<SwingMotion> swing;
  float unPinValue = 5;  // Like `power`, at full speed.
  float power = 500;
  float lift = 0;  // Upwards, as a share of the push.

 private:
  void AfterCollision(const Collision& collision) override;
};

}  // namespace smithereens
