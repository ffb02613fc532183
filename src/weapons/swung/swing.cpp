#include "weapons/swung/swing.h"

#include <algorithm>

#include "weapons/effects/body_effects.h"

namespace smithereens {
namespace {

constexpr float kLongestSpringStep = 0.025f;  // Seconds. Any longer and a stiff spring blows up.
constexpr float kFullSpeed = 1.5f;            // Radians a second.
constexpr float kWeakestPush = 0.15f;

}  // namespace

void SwingMotion::Start() {
  DoAfterDamageWithCooldown::Start();
  _heading = Object().Parent()->Forward();
}

void SwingMotion::Update() {
  DoAfterDamageWithCooldown::Update();
  const float seconds = std::min(DeltaTime(), kLongestSpringStep);
  const Vec3 pull = Object().Parent()->Forward() - _heading;
  _velocity += (pull * heft.stiffness - _velocity * heft.damping) * seconds;
  _heading += _velocity * seconds;
  LeadWithEdge(seconds);
  Object().SetRotation(LookRotation(_heading) * AngleAxis(_roll, kForward));
}

// Either edge will do, so it never rolls more than a quarter turn. At rest it lies flat.
void SwingMotion::LeadWithEdge(float seconds) {
  const bool swings = glm::length(Vec2(_velocity)) > kFullSpeed / 4;
  const float goal = swings ? glm::degrees(std::atan2(_velocity.y, _velocity.x)) : 0;
  _roll += std::remainder(goal - _roll, 180.f) * Clamp01(heft.edgeTurn * seconds);
}

void SwingTrail::Start() {
  _ribs.fill(CurrentRib());
  _ribbon.vertices.resize(2 * kFrames, {.normal = kUp});
  for (std::uint32_t i = 0; i + 3 < 2 * kFrames; i += 2) {
    _ribbon.indices.insert(_ribbon.indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
  }
}

// It is brightest at the tip, and tapers towards the tip's path as it fades.
void SwingTrail::LateUpdate() {
  std::shift_right(_ribs.begin(), _ribs.end(), 1);
  _ribs.front() = CurrentRib();
  for (int i = 0; i < kFrames; ++i) {
    const float age = InverseLerp(0, kFrames - 1, i);
    Vertex& inner = _ribbon.vertices[2 * i];
    Vertex& outer = _ribbon.vertices[2 * i + 1];
    inner.position = Lerp(_ribs[i].inner, _ribs[i].outer, age * age);
    inner.color.a = 0;
    outer.position = _ribs[i].outer;
    outer.color.a = 1 - age * age;
  }
}

void SwingTrail::Draw(DrawSink& sink) const { sink.AddMesh(_ribbon, Mat4(1), material, kWhite); }

SwingTrail::Rib SwingTrail::CurrentRib() const {
  return {Object().TransformPoint(kForward * from), Object().TransformPoint(kForward * to)};
}

void PushPuppetAlongSwing::AfterCollision(const Collision& collision) {
  const Vec3 velocity = swing->Velocity();
  const float strength = std::clamp(glm::length(velocity) / kFullSpeed, kWeakestPush, 1.f);
  const Vec3 way = Normalize(velocity) + kUp * lift;
  PushPuppet(collision.rigidbody.Get(), unPinValue * strength, way * power * strength);
}

}  // namespace smithereens
