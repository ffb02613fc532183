#pragma once

#include <span>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/ragdoll/body_pose.h"

namespace smithereens {

struct Muscle;

// The forces that hold a rag-doll in a pose: a motor in each joint, and a spring that pins each
// body to its place in the world. A hit slackens both for a while. Limbs are indexed as the
// muscles.
class Musculature {
 public:
  static constexpr int kHips = 0;

  // The bodies must be in their rest pose.
  explicit Musculature(std::span<const Muscle> muscles);

  int Count() const { return static_cast<int>(_limbs.size()); }
  Rigidbody& Body(int limb) const { return *_limbs[limb].body; }
  bool IsIntact() const;  // No body has been destroyed.
  bool IsHeld() const;    // Game code has made a body kinematic.

  // As the bodies lie, seen from a root turned by `heading`.
  BodyPose CurrentPose(Quat heading) const;

  // Sets the limbs' goals: `pose` standing on `floor`. With `jump` they do not count as moving.
  void Aim(const BodyPose& pose, const Pose& floor, bool jump);
  const Pose& Goal(int limb) const { return _limbs[limb].goal; }
  void SnapToGoals();

  // Once a step, either of these; severed limbs are always limp.
  void Tense();
  void Relax();

  // Once a substep while tense. `left` is the time from its start to the end of the step.
  void Pin(float seconds, float left);

  void Slacken(int limb, float unpin) { Spread(limb, -1, unpin); }
  void Recover();

  // Whips the head towards `side` and throws up the arms, so that a hit shows from any angle.
  void Flinch(Vec3 side);

  // Sweeps it off its feet towards `way`; left alone, a limp body merely sits down.
  void KeelOver(Vec3 way);

  // Whether the trunk is further from its goal than its slack allows.
  bool IsToppling() const;

  void Sever(int limb);
  void Mend(int limb);
  bool IsSevered(int limb) const { return _limbs[limb].severed; }

 private:
  struct Limb {
    HumanBone bone;
    int parent = -1;
    Ref<Rigidbody> body;
    Ref<Joint> joint;
    float torque = 0;
    Vec3 center;    // Of its capsule, like the next two in the body's frame.
    Vec3 halfAxis;  // From there to the middle of one cap.
    float radius = 0;

    Pose goal;
    Vec3 goalVelocity;
    Vec3 goalAngles;
    Vec3 goalTurnRate;
    float slack = 0;       // Unpin received and not yet recovered.
    bool severed = false;  // At its own joint or at one above.

    float Firmness() const;
    float Vigour() const;
  };

  void Spread(int limb, int from, float unpin);
  bool IsWithin(int limb, int ancestor) const;

  std::vector<Limb> _limbs;
};

}  // namespace smithereens
