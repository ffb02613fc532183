/*
 * Moves the pieces handed to it along paths whose end, speed and spin are drawn at random when
 * they are added. Tick drops flights that are over, or whose piece is gone or inactive, before it
 * moves the rest, so the moving loop need not check for them.
 */
#include "puppet/body/body_fragments_mover.h"

#include "engine/scene/scene_object.h"

namespace smithereens {
namespace {

constexpr float kLandingHeight = 0.1f;

}  // namespace

void BodyFragmentsMover::AddFragmentTransform(SceneObject& fragment) {
  MovingData flight{.fragment = fragment, .from = fragment.Position()};
  flight.to.x = flight.from.x + Random().Range(xRandom);
  flight.to.y = kLandingHeight;
  flight.to.z = flight.from.z + Random().Range(zRandom);
  // At 0.6 a flight lasts about 1.67 seconds, at 1.2 about 0.83.
  flight.speed = Random().Range(speedRandom);
  for (const int axis : {0, 1, 2}) flight.rotationSpeed[axis] = Random().Range(rotationRandom);
  _fragmentMoveList.push_back(flight);
}

void BodyFragmentsMover::Tick() {
  std::erase_if(_fragmentMoveList, [](const MovingData& flight) {
    return !flight.fragment || !flight.fragment->IsActive() || flight.time >= 1;
  });
  for (MovingData& flight : _fragmentMoveList) {
    const Vec3 along = Lerp(flight.from, flight.to, Clamp01(timeCurve(flight.time)));
    flight.fragment->Rotate(FromEuler(flight.rotationSpeed));
    flight.fragment->SetPosition(along + kUp * curve(flight.time));
    flight.time += DeltaTime() * flight.speed;
  }
}

}  // namespace smithereens
