#pragma once

#include <memory>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/ragdoll/body_pose.h"

namespace smithereens {

class ModelLink;
class Musculature;
class Physics;

// One body of a rag-doll, and the bone of the rendered model that it stands for.
struct Muscle {
  HumanBone bone = HumanBone::Hips;
  int parent = -1;          // Among the muscles.
  Ref<SceneObject> joint;   // Has the Rigidbody, a CapsuleCollider and, but for the hips, a Joint.
  Ref<SceneObject> target;  // Its animation is chased, and it is then given the simulated pose.
  float torque = 0;
};

// An active rag-doll: bodies that chase an animated model, stagger, fall and get up again. The
// model is drawn as the bodies lie.
//
// While it is off its feet it keeps the target root on the floor beneath its hips.
class MuscleController final : public Component {
 public:
  // A dead rag-doll is limp. Dying loses balance; once alive again it gets up by itself.
  enum class State { Alive, Dead };

  // While disabled only severed limbs are simulated; the rest holds the animation's pose.
  enum class Mode { Active, Disabled };

  enum class Balance { Standing, Fallen, GettingUp };

  MuscleController();
  ~MuscleController() override;

  State GetState() const { return _state; }
  void SetState(State state);
  void SetMode(Mode mode);
  Balance GetBalance() const { return _balance; }

  // Without its behaviours it is not knocked over, does not get up, and leaves its root alone.
  void SetBehavioursEnabled(bool enabled) { _behavioursEnabled = enabled; }

  // Puts the target root there. The bodies keep their pose around it, or with `moveToTarget` take
  // the animation's.
  void Teleport(Vec3 position, Quat rotation, bool moveToTarget);

  // Throws when no muscle has that bone.
  int MuscleIndex(HumanBone bone) const;
  Rigidbody& Body(HumanBone bone) const;

  // The limb comes off in one piece, with everything below it. The hips cannot.
  void DisconnectMuscleRecursive(int index);
  void ReconnectMuscleRecursive(int index);
  bool IsDisconnected(int index) const;

  // `force` acts for one physics step. `unpin` slackens the body and, less, its neighbours: 1 is a
  // stagger, and a few quick hits of 5 are a fall.
  void Hit(HumanBone bone, float unpin, Vec3 force, Vec3 worldPoint);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Both may be reassigned at any time, to a model in its rest pose that faces +Z.
  Ref<SceneObject> targetRoot;
  std::vector<Muscle> muscles;  // The hips first, and parents before their children.

  Event<> OnLoseBalance;
  Event<> OnStartGettingUp;
  Event<> OnRegainBalance;

 private:
  bool IsWorking() const;
  bool IsTense() const { return _mode == Mode::Active && _balance != Balance::Fallen; }
  void BeforeSolve();
  void TrackRoot();
  void CarryRoot();
  void PlaceRoot(const Pose& pose);
  void HoldPose();
  void LimitSpeeds();
  void UpdateBalance();
  void Fall();
  bool CanGetUp() const;
  void StartGettingUp();
  void Enter(Balance balance, const Event<>& notification);
  BodyPose AnimatedPose() const;
  float GroundBelow(Vec3 point) const;

  Physics* _physics = nullptr;
  std::unique_ptr<Musculature> _musculature;
  std::unique_ptr<ModelLink> _model;

  // The animation's last two frames, and how far the physics has run past the later, in seconds.
  BodyPose _earlierFrame;
  BodyPose _laterFrame;
  float _frameTime = 1;
  float _lead = 0;

  Pose _footing;                      // Where the pose stands: the root, but never below the floor.
  std::optional<Vec3> _rootPosition;  // In the last step.
  Vec3 _home;                         // Where it was last placed.
  float _hipHeight = 0;
  BodyPose _lyingPose;
  float _balanceTime = 0;  // Seconds since the balance or the state changed.
  float _modeTime = 0;
  double _nextFlinchTime = 0;
  float _flinchSide = 1;
  bool _wasHeld = false;

  State _state = State::Alive;
  Mode _mode = Mode::Active;
  Balance _balance = Balance::Standing;
  bool _behavioursEnabled = true;
};

// Passes a hit on its object to one muscle. Each body has one, and so may whatever covers it.
class HitReceiver final : public Component {
 public:
  void Hit(float unpin, Vec3 force, Vec3 worldPoint);

  Ref<MuscleController> controller;
  HumanBone bone = HumanBone::Hips;
};

}  // namespace smithereens
