/*
 * Sets up a closed box of static blocks with one character in it, and steps the world by whole
 * frames while a test plays animations or hits bones. The constructor builds the character first,
 * since the subscriptions need the doll that Build sets. Changes of balance gather in `events` as
 * letters, in the order they happen.
 */
#pragma once

#include <string>

#include "content/characters/rig/body_animations.h"
#include "content/characters/rig/ragdoll_builder.h"
#include "content/collision_layers.h"
#include "core/helpers/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "puppet/behaviours/puppet_animator.h"

namespace smithereens {

// A walled yard, 18 across and 9 high, with one character's rag-doll and segments in it.
class RagdollYard {
 public:
  RagdollYard(World& world, CharacterId id) : _world(world) {
    ConfigureCollisionLayers(world.System<Physics>());
    // Each cube reaches 9 from its middle. Those 18 to a side leave walls at 9 either way; the
    // vertical ones sit at 4.5 plus or minus 13.5, so the floor is at 0 and the ceiling at 9.
    for (const Vec3& side : {kRight, kUp * 0.75f, kForward}) {
      for (const float way : {-18.f, 18.f}) AddBlock(side * way + kUp * 4.5f);
    }
    root = &world.Instantiate([this, id](SceneObject& object) { Build(object, id); });
    _notifications[0] = doll->OnLoseBalance.Subscribe([this] { events += 'L'; });
    _notifications[1] = doll->OnStartGettingUp.Subscribe([this] { events += 'G'; });
    _notifications[2] = doll->OnRegainBalance.Subscribe([this] { events += 'R'; });
  }

  ~RagdollYard() { _world.DestroyScene(); }

  // A cube of side 18.
  void AddBlock(Vec3 middle) {
    SceneObject& block = _world.CreateObject("Block");
    block.SetPosition(middle);
    block.Add<BoxCollider>().size = Vec3(18);
  }

  void Play(AnimationState state) {
    animator->SetInteger("state", static_cast<int>(state));
    animator->SetTrigger("on_state_change");
  }

  void Run(
      float seconds, const std::function<void()>& eachFrame = [] {}) {
    // Rounds to the nearest frame, so that a float just under a whole number loses none; less than
    // half a frame runs nothing.
    for (long left = std::lround(seconds / kFrameTime); left > 0; --left) {
      eachFrame();
      _world.Step();
    }
  }

  // Gives 0 if the doll stands already, and gives up after 600 frames, so the time of 600 frames
  // can mean that it never stood.
  float SecondsUntilStanding() {
    int frames = 0;
    for (; !IsStanding() && frames < 600; ++frames) _world.Step();
    return frames * kFrameTime;
  }

  void Hit(HumanBone bone, float unpin, Vec3 force) {
    SceneObject& body = doll->Body(bone).Object();
    body.Get<HitReceiver>().Hit(unpin, force, body.Position());
  }

  bool IsStanding() const { return doll->GetBalance() == MuscleController::Balance::Standing; }

  // Of the rendered model.
  Vec3 Middle(HumanBone bone) const { return model.segments[static_cast<int>(bone)]->Position(); }

  // Compares where each joint's connected body would hold the bone, by its rest pose, with where
  // the bone is. Severed joints do not count, and with no joints the gap is 0.
  float WidestJointGap() const {
    float widest = 0;
    for (const Muscle& muscle : doll->muscles) {
      const auto* joint = muscle.joint->Find<Joint>();
      if (!joint || joint->IsSevered()) continue;
      const Vec3 anchor = joint->connectedBody->CurrentPose() * joint->RestPose().position;
      widest = std::max(widest, glm::distance(anchor, doll->Body(muscle.bone).Position()));
    }
    return widest;
  }

  SceneObject* root;
  CharacterModel model;
  Rigidbody* walker;
  Animator* animator;
  MuscleController* doll;
  std::string events;  // Lost balance, Getting up, Regained.

 private:
  void Build(SceneObject& object, CharacterId id) {
    SceneObject& modelRoot = object.AddChild("Model");
    // The model comes first: the animator, the doll and the capsules all take their sizes from its
    // proportions.
    model = BuildCharacterModel(modelRoot, id);
    walker = &modelRoot.Add<Rigidbody>();
    walker->SetKinematic(true);
    animator = &AddBodyAnimator(modelRoot, model.proportions);
    doll = &BuildRagdoll(object.AddChild("Bodies"), modelRoot, model);
    for (const RigPart& part : LayOutRig(model.proportions)) {
      SceneObject& segment = *model.segments[static_cast<int>(part.part)];
      segment.SetLayer(LayerUtility::BodySegment());
      segment.Add<Rigidbody>().SetKinematic(true);
      auto& capsule = segment.Add<CapsuleCollider>();
      capsule.radius = part.radius;
      capsule.height = part.height;
      capsule.direction = static_cast<Axis>(part.axis);
    }
  }

  World& _world;
  std::array<Subscription, 3> _notifications;
};

}  // namespace smithereens
