/*
 * Puts together flying pieces, what they do to the puppet and how they end. MakeShot and MakeLob
 * build the same skeleton through MakePiece: a root with the body, then a frame, a shell with the
 * collider and a view for the model. The other functions hang actions on that piece, mostly
 * through Piece::On, which ties each to the layers it answers to. So a builder first makes the
 * piece, then adds looks and harm, then an ending.
 */
#include "content/weapons/ranged/ammunition_parts.h"

#include "content/weapons/ranged/held_parts.h"
#include "content/weapons/striker_parts.h"
#include "engine/scene/world.h"
#include "puppet/damage/segment_damage.h"
#include "weapons/effects/body_effects.h"

namespace smithereens {
namespace {

constexpr float kBlastTime = 0.07f;  // Seconds: a few physics steps.

void DestroyAfter(SceneObject& object, float seconds) {
  auto& end = object.Add<DestroyAfterDelay>();
  end.target = object;
  end.delay = seconds;
}

Piece MakePiece(SceneObject& root, const Flight& flight) {
  // Mass alone makes the choice. With one the body is dynamic and goes on the loose layer; with 0
  // it is kinematic, and its mass is left at the default.
  const bool bounces = flight.mass > 0;
  root.SetLayer(bounces ? LayerUtility::LooseAmmunition() : LayerUtility::BodySegmentDestroy());
  root.Add<AmmunitionRoot>();
  root.Add<CollisionObserver>();
  DestroyAfter(root, flight.lifetime);

  auto& body = root.Add<Rigidbody>();
  body.SetKinematic(!bounces);
  body.SetUseGravity(false);
  if (bounces) body.mass = flight.mass;
  body.bounciness = flight.bounciness;

  // The frame stands between root and shell so that it can cancel a scale put on the root, as
  // MakeLob does.
  SceneObject& frame = root.AddChild("Frame");
  SceneObject& shell = frame.AddChild("Shell");
  shell.Add<SphereCollider>().radius = flight.radius;
  auto& shrink = shell.AddChild("View").Add<ShrinkAfterDelay>();
  // Ends the shrinking at the moment the root is destroyed, so the piece does not pop out of
  // sight. The lifetime must be longer than kDuration, or the delay falls below 0.
  shrink.delay = flight.lifetime - ShrinkAfterDelay::kDuration;
  return {root, frame, shell, shrink.Object(), body};
}

}  // namespace

Piece MakeShot(SceneObject& root, float speed, const Flight& flight, LayerMask stopsOn) {
  Piece piece = MakePiece(root, flight);
  piece.move = &root.Add<MoveOnDirection>();
  piece.move->body = piece.body;
  piece.move->useVelocity = !piece.body.IsKinematic();
  // Speed is in units a second. For a dynamic body it is stored divided by the fixed step, and
  // AddTrail multiplies it back; change the two together.
  piece.move->speed = piece.move->useVelocity ? speed / kFixedStep : speed;
  piece.On<StopMoveAfterCollision>(stopsOn).move = piece.move;

  auto& send = root.Add<SendToDirection>();
  send.root = root.Get<AmmunitionRoot>();
  send.move = piece.move;
  return piece;
}

// A throw takes a second for each of the body's own units, so a smaller root makes a quicker one.
Piece MakeLob(SceneObject& root, float flightTime, const Flight& flight) {
  const Piece piece = MakePiece(root, flight);
  // With a flight of 0.5 the root is scaled by 0.5 and the frame by 2, so the collider, model and
  // trail keep their true size. The flight time must not be 0, as it is divided by.
  root.SetLocalScale(Vec3(flightTime));
  piece.frame.SetLocalScale(Vec3(1 / flightTime));

  auto& send = root.Add<SendToDirectionParabolic>();
  send.body = piece.body;
  // Half the flight time doubles the force, since the same distance is to be covered.
  send.force = kForward * (kThrowingDistance / flightTime);
  return piece;
}

void AddHarm(SceneObject& object, const Harm& harm) {
  AddHitRewards(object, harm.rewards);
  auto& damage = object.Add<DamageSegmentAfterCollisionWithCooldown>();
  damage.layerMask = kOnPuppet;
  damage.fragmentsCount = harm.passes;
  damage.resetFragmentsCooldown = harm.shatters;
  damage.cooldown = harm.cooldown;

  // Without a push nothing reads `unpin` either, so its default of 1 does no slackening by itself.
  if (harm.push == 0) return;
  auto& push = object.Add<PushPuppetAfterCollision>();
  push.layerMask = kOnPuppet;
  push.power = harm.push;
  push.unPinValue = harm.unpin;
}

SceneObject& AddHarmfulBall(SceneObject& parent, std::string name, float radius, const Harm& harm) {
  SceneObject& ball = parent.AddChild(std::move(name));
  // Comes before AddHarm, which relies on the object having a body and an observer.
  AddStriker(ball);
  ball.Add<SphereCollider>().radius = radius;
  AddHarm(ball, harm);
  return ball;
}

RotateUntilCollision& AddSpin(const Piece& piece, Vec3 axis, float degreesPerFrame) {
  auto& spin = piece.On<RotateUntilCollision>(kOnAnything);
  // Turns the view and not the root, so neither the flight nor what hangs on the frame is turned
  // with it.
  spin.rotatePart = piece.view;
  spin.rotateDirection = axis;
  spin.rotateSpeed = degreesPerFrame;
  spin.needLastRotation = false;
  return spin;
}

ParticleSettings& AddTrail(const Piece& piece, ParticleMesh mesh, float rate, float size,
                           float lifetime, Colors colors) {
  // Spread over the way flown in one frame, so that the trail has no gaps.
  const float speed =
      piece.move ? piece.move->speed * (piece.move->useVelocity ? kFixedStep : 1) : 0;
  // Set back by half a stride and reaching half a stride each way, the box covers the way from the
  // piece to where it was a frame ago. A lob has no `move`, so its box shrinks to a point.
  const Vec3 halfStride = kForward * (speed * kFrameTime / 2);
  SceneObject& trail = piece.frame.AddChild("Trail");
  // Capacity is what can be alive at once, plus one: 55 a second for 0.5 seconds is 27.5, which
  // gives 28. It is worked out here once, so a caller who raises the rate or lifetime in the
  // returned settings must raise it too.
  auto& particles =
      trail.Add<ParticleSystem>(ParticleSettings{.mesh = MeshOf(trail, mesh),
                                                 .material = Material::Translucent(),
                                                 .rate = rate,
                                                 .loops = true,
                                                 .playsOnEnable = true,
                                                 .capacity = static_cast<int>(rate * lifetime) + 1,
                                                 .offset = -halfStride,
                                                 .box = halfStride,
                                                 .lifetime = Vec2(0.8f, 1) * lifetime,
                                                 .size = Vec2(0.85f, 1) * size,
                                                 .shrinkOut = 0.9f,
                                                 .colors = std::move(colors)});
  piece.On<StopParticleEmissionAfterCollision>(kOnAnything).particleSystem = particles;
  return particles.settings;
}

SceneObject& AddImpactEffect(const Piece& piece, LayerMask layers) {
  SceneObject& effect = piece.frame.AddChild("Impact");
  piece.On<PlayVfxAfterCollision>(layers).vfx = effect.Add<ParticleSystem>();
  return effect;
}

SpawnFxAfterCollision& AddImpactEffect(const Piece& piece, LayerMask layers, FxId id) {
  // Each call adds another action, so one piece can have a different effect for each surface.
  auto& spawn = piece.On<SpawnFxAfterCollision>(layers);
  spawn.id = id;
  return spawn;
}

void StickOnImpact(const Piece& piece) {
  auto& attach = piece.On<AttachAfterCollision>(kOnAnything);
  attach.root = piece.root;
  attach.body = piece.body;
  // Once it has struck, it must not go on striking whatever passes it.
  piece.On<SetIgnoreAllLayerAfterCollision>(kOnAnything).root = piece.root;

  // Only a miss is cleared away early. On the puppet the piece stays until its lifetime runs out.
  auto& miss = piece.On<ShrinkAfterCollision>(kOnScenery);
  miss.target = piece.view;
  miss.delay = 1.5f;
}

void VanishOnImpact(const Piece& piece, float delay) {
  // The piece outlives its impact by `delay`, and without this it could strike again in that time.
  piece.On<SetIgnoreAllLayerAfterCollision>(kOnAnything).root = piece.root;
  auto& end = piece.On<DestroyAfterCollision>(kOnAnything);
  end.root = piece.root;
  end.delay = delay;
}

void DetonateOnImpact(const Piece& piece, LayerMask layers, FxId effect, SceneObject& blast) {
  // Keeps the blast asleep until impact. Left active, it would work from the moment the piece is
  // launched.
  blast.SetActive(false);
  auto& detonate = piece.On<DetonateAfterCollision>(layers);
  detonate.id = effect;
  detonate.body = piece.body;
  detonate.shell = piece.shell;
  detonate.blast = blast;
}

// Harm is taken by value because its reward cooldown is overwritten; whatever the caller sets
// there is lost.
void ExplodeOnImpact(const Piece& piece, FxId effect, float radius, Harm harm) {
  harm.rewards.cooldown = 1;  // One hit, however many limbs it reaches.
  SceneObject& blast = AddHarmfulBall(piece.frame, "Blast", radius, harm);
  // Bounds the harm to a moment, so that limbs drifting in later are not struck.
  DestroyAfter(blast, kBlastTime);
  DetonateOnImpact(piece, kOnAnything, effect, blast);
}

}  // namespace smithereens
