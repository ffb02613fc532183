#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace smithereens {

// Flies broken-off fragments to the ground along a drawn arc; they are not simulated. Each Vec2 is
// a range to draw from.
class BodyFragmentsMover final : public Component {
 public:
  void AddFragmentTransform(SceneObject& fragment);
  void Tick();

  // They stay where they are.
  void StopFragments() { _fragmentMoveList.clear(); }

  // Over a flight's progress from 0 to 1: the height added, and the share of the way covered.
  Curve<> curve;
  Curve<> timeCurve{{0, 0}, {1, 1}};

  Vec2 speedRandom{0.6f, 1.2f};  // Progress a second.
  Vec2 xRandom{-1, 1};
  Vec2 zRandom{-1, 1};
  Vec2 rotationRandom{-10, 10};  // Degrees a frame.

 private:
  struct MovingData {
    Ref<SceneObject> fragment;
    Vec3 from;
    Vec3 to;
    Vec3 rotationSpeed;
    float time = 0;
    float speed = 0;
  };

  std::vector<MovingData> _fragmentMoveList;
};

}  // namespace smithereens
