#pragma once

#include "content/effects/effect_layers.h"
#include "content/weapons/weapon_parts.h"
#include "core/helpers/layers.h"
#include "weapons/ranged/ammunition.h"
#include "weapons/ranged/impacts.h"

// What ammunition is put together from.
namespace smithereens {

inline constexpr LayerMask kOnPuppet = LayerMaskUtility::BodySegment();
inline constexpr LayerMask kOnScenery = LayerMask::Of(LayerUtility::Default());
inline constexpr LayerMask kOnAnything = kOnPuppet | kOnScenery;

// One piece, with a body at its root and a limit to its life.
struct Piece {
  // An action for its collisions with those layers.
  template <class Action>
  Action& On(LayerMask layers) const {
    auto& action = root.Add<Action>();
    action.layerMask = layers;
    return action;
  }

  SceneObject& root;
  SceneObject& frame;  // At the root's place and at true size.
  SceneObject& shell;  // Has the collider.
  SceneObject& view;   // Takes the model.
  Rigidbody& body;
  MoveOnDirection* move = nullptr;  // Null for a lob.
};

struct Flight {
  float radius = 0.06f;
  float lifetime = 1.5f;  // Seconds.
  float mass = 0;         // With one it bounces; without, nothing deflects it.
  float bounciness = 0;
};

// Flies straight, until it strikes one of the layers in `stopsOn`.
Piece MakeShot(SceneObject& root, float speed, const Flight& flight,
               LayerMask stopsOn = kOnAnything);

// Comes down on its target after `flightTime` seconds, from a muzzle set with AimLob.
Piece MakeLob(SceneObject& root, float flightTime, const Flight& flight);

struct Harm {
  int passes = 1;         // For each limb struck. A shard takes two.
  bool shatters = false;  // Breaks shards off one by one; otherwise each pass goes to another.
  float push = 0;
  float unpin = 1;     // How far the limb goes slack.
  float cooldown = 0;  // Seconds before it can harm again, for what bounces from limb to limb.
  HitRewards rewards;
};

// On an object with a body and an observer.
void AddHarm(SceneObject& object, const Harm& harm);

// A child with a body of its own: a ball that harms every limb within it.
SceneObject& AddHarmfulBall(SceneObject& parent, std::string name, float radius, const Harm& harm);

// Tumbles about one of its own axes until it strikes.
RotateUntilCollision& AddSpin(const Piece& piece, Vec3 axis, float degreesPerFrame);

// Leaves particles along its way until it strikes. `rate` is particles a second.
ParticleSettings& AddTrail(const Piece& piece, ParticleMesh mesh, float rate, float size,
                           float lifetime, Colors colors);

// The object whose effect layers play when it strikes.
SceneObject& AddImpactEffect(const Piece& piece, LayerMask layers);
SpawnFxAfterCollision& AddImpactEffect(const Piece& piece, LayerMask layers, FxId id);

// The ways to end.
void StickOnImpact(const Piece& piece);
void VanishOnImpact(const Piece& piece, float delay);
void DetonateOnImpact(const Piece& piece, LayerMask layers, FxId effect, SceneObject& blast);
void ExplodeOnImpact(const Piece& piece, FxId effect, float radius, Harm harm);

}  // namespace smithereens
