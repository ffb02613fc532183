#pragma once

#include <span>
#include <vector>

#include "engine/physics/pose.h"
#include "engine/ragdoll/body_pose.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

struct Muscle;

// Lets one set of bones serve both the animator and the rag-doll: reads the pose that the animator
// gave them, and then overwrites it with that of the bodies.
class ModelLink {
 public:
  // The bodies must be in their rest pose around `root`.
  ModelLink(std::span<const Muscle> muscles, const SceneObject& root);

  // Before the animator. A target met for the first time is taken to be at rest.
  void Bind(std::span<const Muscle> muscles, const SceneObject& root);

  // Once a frame, after the animator.
  void Read(std::span<const Muscle> muscles, const SceneObject& root, BodyPose& pose);

  // Does nothing until the bones have been read, so that the animator first finds them at rest.
  void Write(std::span<const Muscle> muscles);

 private:
  struct Bone {
    int parent = -1;
    Pose bodyAtRest;  // Seen from the root.
    Ref<SceneObject> target;
    Pose targetInBody;
    Pose animated;  // Local, like the next.
    Pose written;
    Quat turn;  // Of the body as animated, seen from the root.
  };

  static void RestoreAnimation(Bone& bone);

  std::vector<Bone> _bones;
  bool _hasRead = false;
};

}  // namespace smithereens
