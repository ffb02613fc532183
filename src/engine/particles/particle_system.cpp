/*
 * Emits, simulates and draws particles from one record of settings. Playing restarts the clock of
 * each system on the object and beneath it; the late update then emits, moves and removes
 * particles, in that order, and drawing gives the sink a pose, colour and mesh for each one left.
 * Size, tint and fade are worked out from the age at drawing time, so a particle stores just its
 * starting values and its motion. Particles stay in order of birth, on which making room for new
 * ones relies.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace smithereens {
namespace {

constexpr float kSplatSeconds = 0.12f;  // That a splat takes to spread.
constexpr float kFloorGrip = 0.7f;      // The share of its slide and spin that a bounce leaves.
constexpr float kRestingSpeed = 0.8f;   // A slower fall does not bounce.

float EaseOut(float share) { return Eased(Ease::OutCubic, share); }

// 1 until the last `span` of a life, then falling to 0.
float Remaining(float share, float span) { return span > 0 ? Clamp01((1 - share) / span) : 1; }

// Settings give a spin as a magnitude; this makes about half of them turn the other way.
float Either(RandomSource& random, float value) { return random.Chance(0.5f) ? value : -value; }

// Even over the part of a sphere that lies between two angles from `axis`.
Vec3 DirectionIn(RandomSource& random, Vec3 axis, Vec2 degrees) {
  // Equal slices of a sphere's height have equal areas, so drawing the height evenly, not the
  // angle, avoids crowding at the poles. Degrees {0, 180} give heights from 1 to -1, the whole
  // sphere; {90, 90} gives height 0, a ring.
  const float height =
      Lerp(std::cos(glm::radians(degrees.x)), std::cos(glm::radians(degrees.y)), random.Value());
  // Rounding may take the height slightly past 1, and the root of a negative number would be NaN.
  const float across = std::sqrt(std::max(1 - height * height, 0.f));
  const float turn = random.Range(0.f, 2 * kPi);
  return FromToRotation(kUp, axis) * Vec3(across * std::cos(turn), height, across * std::sin(turn));
}

// Lays a mesh that faces -Z on the floor, facing up.
Quat LyingFlat(float degrees) { return AngleAxis(90, kRight) * AngleAxis(degrees, kForward); }

// The last factor softens the shrinking: with `shrinkOut` 0.2 and nine tenths of the life gone,
// `left` is 0.5 and the size 0.75 of what it was. Dividing by the lifetime works because
// NewParticle keeps it above zero.
float SizeOf(const Particle& particle, const ParticleSettings& settings) {
  const float share = particle.age / particle.lifetime;
  const float grown = settings.growIn > 0 ? EaseOut(Clamp01(share / settings.growIn)) : 1;
  const float left = Remaining(share, settings.shrinkOut);
  return particle.size * Lerp(1.f, settings.endSize, EaseOut(share)) * grown * left * (2 - left);
}

Color ColorOf(const Particle& particle, const ParticleSettings& settings) {
  const float share = particle.age / particle.lifetime;
  Color color = particle.color * Lerp(kWhite, settings.endTint, share);
  color.a *= Remaining(share, settings.fadeOut);
  return color;
}

// `view` and `emitter` are rotations in the particle's own space.
Mat4 PoseOf(const Particle& particle, const ParticleSettings& settings, Quat view, Quat emitter) {
  const Vec3 size(SizeOf(particle, settings));
  // Once splatted, a particle lies flat whatever its facing.
  if (particle.landedAt >= 0) {
    const float spread = EaseOut(Clamp01((particle.age - particle.landedAt) / kSplatSeconds));
    return Compose(particle.position, LyingFlat(particle.angle),
                   size * Lerp(1.f, settings.splatSize, spread));
  }
  switch (settings.facing) {
    case Facing::Viewer:
      return Compose(particle.position, view * AngleAxis(particle.angle, kForward), size);
    case Facing::Tumbling:
      return Compose(particle.position, AngleAxis(particle.angle, particle.axis), size);
    case Facing::Flat:
      return Compose(particle.position, emitter * LyingFlat(particle.angle), size);
    case Facing::Velocity:
      break;
  }
  // The flight as the viewer sees it, without its depth. Flying to the right, (1, 0), gives -90
  // degrees, which swings the mesh's +Y to the right.
  const Vec2 seen = glm::inverse(view) * particle.velocity;
  const Quat heading = AngleAxis(glm::degrees(std::atan2(-seen.x, seen.y)), kForward);
  // Stretches along the flight only: `stretch` 0.1 at a seen speed of 5 makes it 1.5 times as
  // long. Motion straight at the viewer adds nothing.
  return Compose(particle.position, view * heading,
                 size * Vec3(1, 1 + settings.stretch * glm::length(seen), 1));
}

// `floor` is the height at which it rests.
void Land(Particle& particle, const ParticleSettings& settings, float floor) {
  particle.position.y = floor;
  if (settings.landing == Landing::Splat) {
    // Marks it as landed, after which Move only ages it.
    particle.landedAt = particle.age;
    return;
  }
  // Taken before the grip scales the velocity, so the grip slows the slide but not the rebound.
  // With `bounciness` 0.45 a fall at 2 rises at 0.9. A resting particle lands again as gravity
  // pulls it, losing more of its slide each time.
  const float fall = -particle.velocity.y;
  particle.velocity *= kFloorGrip;
  particle.velocity.y = fall > kRestingSpeed ? fall * settings.bounciness : 0;
  particle.spin *= kFloorGrip;
}

}  // namespace

template <class Action>
void ParticleSystem::ForEachSystem(const SceneObject& object, Action action) {
  for (const auto& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
  }
  for (const SceneObject* child : object.Children()) ForEachSystem(*child, action);
}

void ParticleSystem::OnCreate() {
  // Emit keeps the count within the capacity, so this one allocation suffices. A system without a
  // mesh holds no particles and needs none.
  if (settings.mesh) _particles.reserve(settings.capacity);
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  _particles.clear();
  _playing = false;
}

void ParticleSystem::Play() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system._playing = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  count = std::min(count, settings.capacity);
  if (!settings.mesh || count <= 0) return;
  // With 120 alive, a capacity of 128 and 20 to add, the 12 oldest go. As the count was first cut
  // to the capacity, the excess cannot be more than there are.
  const auto excess = std::ssize(_particles) + count - settings.capacity;
  if (excess > 0) _particles.erase(_particles.begin(), _particles.begin() + excess);
  for (int i = 0; i < count; ++i) _particles.push_back(NewParticle());
}

// The burst waits for the late update, by when whoever played the system has also placed it.
void ParticleSystem::Restart() {
  _playing = true;
  _burstIsDue = true;
  // The clock starts below zero by the delay, and emission begins when it reaches zero.
  _time = -settings.delay;
  _owed = 0;
}

// A stopped system keeps running here until its last particle has gone. Those emitted in this
// frame are moved in it as well.
void ParticleSystem::LateUpdate() {
  if (!_playing && _particles.empty()) return;
  const float deltaTime = DeltaTime();
  if (_playing) RunEmission(deltaTime);
  for (Particle& particle : _particles) Move(particle, deltaTime);
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float deltaTime) {
  // Leaves out the part of the frame that belongs to the delay: going from -0.01 to 0.02 counts
  // 0.02 seconds, not 0.03.
  const float from = std::max(_time, 0.f);
  _time += deltaTime;
  if (_time < 0) return;
  // Cleared as it is read, so a round has one burst.
  if (std::exchange(_burstIsDue, false)) Emit(settings.burst);

  // A single round emits nothing past its duration: with duration 1, a frame from 0.99 to 1.02
  // counts 0.01 seconds. Later frames would give a negative span, hence the lower limit of 0
  // below.
  const float until = settings.loops ? _time : std::min(_time, settings.duration);
  _owed += settings.rate * std::max(until - from, 0.f);
  // Carries the fraction over, so the rate holds at any frame rate: 50 a second at 60 frames owes
  // 0.83, emitting none, then 1.67, emitting one and keeping 0.67.
  const int due = static_cast<int>(_owed);
  _owed -= due;
  Emit(due);

  if (_time < settings.duration) return;
  if (!settings.loops) {
    // A system without a mesh has no particles to wait for, so it counts as playing for its
    // duration plus the longest lifetime.
    _playing = settings.mesh ? !_particles.empty() : _time < settings.duration + StartLifetime();
  } else if (settings.duration > 0) {
    // Keeps the overshoot, so rounds do not drift: 1.02 into a duration of 1 becomes 0.02. The
    // delay is not repeated.
    _time = std::fmod(_time, settings.duration);
    _burstIsDue = true;
  } else {
    // A loop without rounds has only its rate. A clock that counted on would grow too coarse for
    // a frame's time within hours.
    _time = 0;
  }
}

Particle ParticleSystem::NewParticle() const {
  RandomSource& random = Random();
  // Squashing comes after the draw, so the direction may be shorter or longer than 1, which scales
  // the starting distance and the speed too.
  const Vec3 direction = DirectionIn(random, settings.direction, settings.spread) * settings.squash;
  const Vec3 inBox{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  const int colorCount = static_cast<int>(settings.colors.size());
  Particle particle{.position = settings.offset + settings.box * inBox +
                                direction * random.Range(settings.radius),
                    .velocity = direction * random.Range(settings.speed),
                    .axis = random.OnUnitSphere(),
                    .angle = random.Range(settings.angle),
                    .spin = Either(random, random.Range(settings.spin)),
                    .size = random.Range(settings.size),
                    .color = colorCount > 0 ? settings.colors[random.Range(0, colorCount)] : kWhite,
                    .lifetime = std::max(random.Range(settings.lifetime), 1e-3f)};
  // A world system fixes its particles in the world at birth, so moving the object later leaves
  // them behind. The velocity is only turned, not scaled.
  if (!settings.local) {
    particle.position = Object().TransformPoint(particle.position);
    particle.velocity = Object().Rotation() * particle.velocity;
  }
  // Added after the turn, so that in a world system it keeps to the world's axes.
  particle.velocity += settings.drift;
  return particle;
}

void ParticleSystem::Move(Particle& particle, float deltaTime) const {
  particle.age += deltaTime;
  if (particle.landedAt >= 0) return;
  particle.velocity.y -= settings.gravity * deltaTime;
  // Dividing keeps the direction however long the frame is, where subtracting a share could
  // reverse it. Drag 2 over 0.1 seconds leaves 1 / 1.2, or 0.83.
  particle.velocity /= 1 + settings.drag * deltaTime;
  particle.position += particle.velocity * deltaTime;
  particle.angle += particle.spin * deltaTime;

  // Turns the velocity along with the position, so that the path curls about the centre.
  if (settings.swirl != 0) {
    const Vec3 center = settings.local ? Vec3() : Object().Position();
    const Quat turn = AngleAxis(settings.swirl * deltaTime, kUp);
    particle.position = center + turn * (particle.position - center);
    particle.velocity = turn * particle.velocity;
  }
  // Only a falling particle can land, so one that has just bounced, or starts below the floor
  // going up, is left alone.
  if (settings.landing == Landing::PassThrough || particle.velocity.y >= 0) return;
  // A bouncing particle rests on its edge: size 0.1 on a floor at 0.05 puts its centre at 0.1. Its
  // size at birth counts, not its size now.
  const float floor =
      settings.floorHeight + (settings.landing == Landing::Bounce ? particle.size / 2 : 0);
  if (particle.position.y < floor) Land(particle, settings, floor);
}

void ParticleSystem::Draw(DrawSink& sink) const {
  if (_particles.empty()) return;
  // A local system's poses are multiplied by the object's matrix below, which turns them again.
  // The view is therefore brought into the object's space first, and the emitter's own rotation
  // left out.
  const Quat rotation = Object().Rotation();
  const Quat view =
      settings.local ? glm::inverse(rotation) * sink.ViewRotation() : sink.ViewRotation();
  const Quat emitter = settings.local ? Quat() : rotation;
  for (const Particle& particle : _particles) {
    const bool isSplat = particle.landedAt >= 0;
    Mat4 pose = PoseOf(particle, settings, view, emitter);
    if (settings.local) pose = Object().LocalToWorld() * pose;
    // Particles exist only if there was a mesh when they were emitted; it must stay set while they
    // live.
    const Mesh& mesh = isSplat && settings.splatMesh ? *settings.splatMesh : *settings.mesh;
    sink.AddMesh(mesh, pose, settings.material, ColorOf(particle, settings));
    if (settings.castsShadows && !isSplat) sink.AddShadow(pose, 1);
  }
}

}  // namespace smithereens
