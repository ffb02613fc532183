#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace smithereens {

// How a particle's mesh is turned.
enum class Facing {
  Viewer,    // Its XY plane faces the viewer, and it spins in that plane.
  Tumbling,  // Any way, spinning about an axis of its own.
  Velocity,  // Like Viewer, with its +Y along its flight.
  Flat,      // Its XY plane lies across the emitter's +Y, seen from above.
};

// What a particle does at the floor.
enum class Landing { PassThrough, Bounce, Splat };

// One kind of particle and how it is emitted. A Vec2 is a range that each particle draws from.
// Lengths are world units and times seconds; "shares" are of a particle's life.
struct ParticleSettings {
  SharedMesh mesh;  // Of radius about 1. Without one the system only leads its children.
  Material material;
  Facing facing = Facing::Viewer;

  int burst = 0;       // Emitted at once when it plays.
  float rate = 0;      // Emitted each second while it plays.
  float delay = 0;     // From Play to the first particle.
  float duration = 0;  // Of the emission, and of one round of a loop.
  bool loops = false;
  bool playsOnEnable = false;
  int capacity = 128;  // Beyond this, the oldest particles make room.

  bool local = false;  // Particles move, turn and scale with the object, as they must on a canvas.
  Vec3 offset;
  Vec3 box;        // Half the size of the box in which they start.
  Vec2 radius{0};  // How far along their direction they start.
  Vec3 direction = kUp;
  Vec2 spread{0, 180};  // Degrees off `direction`: {90, 90} is a ring.
  Vec3 squash{1};       // Scales the direction drawn: a small z keeps a burst in the picture plane.
  Vec2 speed{0};
  Vec3 drift;  // Added to the starting velocity, whichever way the object is turned.

  Vec2 lifetime{1};
  float gravity = 0;  // Downwards.
  float drag = 0;     // The rate at which speed decays.
  float swirl = 0;    // Degrees a second about the emitter's vertical axis.
  Vec2 angle{0, 360};
  Vec2 spin{0};  // Degrees a second, either way.

  Vec2 size{0.1f};
  float endSize = 1;    // Times its size, eased out over its life.
  float growIn = 0;     // The first share, in which it pops up from nothing.
  float shrinkOut = 0;  // The last share, in which it shrinks to nothing.
  float stretch = 0;    // Extra length for each unit of speed, when facing its velocity.

  std::vector<Color> colors;  // Each draws one; white if there are none.
  Color endTint = kWhite;     // Multiplies its colour more and more over its life.
  float fadeOut = 0;          // The last share, in which its alpha falls to 0.

  Landing landing = Landing::PassThrough;
  float floorHeight = 0.05f;
  float bounciness = 0.45f;
  SharedMesh splatMesh;  // Lies flat where the particle landed, for the rest of its life.
  float splatSize = 2;   // Times the particle's size.
  bool castsShadows = false;
};

struct Particle {
  Vec3 position;  // In the world, or in the object's space for a local system.
  Vec3 velocity;
  Vec3 axis;  // That it spins about.
  float angle = 0;
  float spin = 0;
  float size = 0;
  Color color;
  float age = 0;
  float lifetime = 0;
  float landedAt = -1;  // Its age when it splatted; negative until then.
};

// Emits, moves and draws particles, without allocating once created. Play, Stop and Clear also
// reach the systems beneath its object. Deactivating it removes its particles.
class ParticleSystem final : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings described = {}) : settings(std::move(described)) {}

  void OnCreate() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Draw(DrawSink& sink) const override;

  // Starts the emission over; living particles stay.
  void Play();

  // Ends the emission; living particles live out their lives.
  void Stop();
  void Clear();

  // That many at once, from this system alone, whether or not it plays.
  void Emit(int count);

  // From Play until Stop, or until the emission is over and its particles have gone.
  bool IsPlaying() const { return _playing; }

  // The longest that one of its own particles lives.
  float StartLifetime() const { return settings.lifetime.y; }

  std::span<const Particle> Particles() const { return _particles; }

  ParticleSettings settings;

 private:
  template <class Action>
  static void ForEachSystem(const SceneObject& object, Action action);

  void Restart();
  void RunEmission(float deltaTime);
  Particle NewParticle() const;
  void Move(Particle& particle, float deltaTime) const;

  std::vector<Particle> _particles;
  float _time = 0;  // Into the round; negative during the delay.
  float _owed = 0;  // The fraction of a particle that the rate has yet to emit.
  bool _burstIsDue = false;
  bool _playing = false;
};

}  // namespace smithereens
