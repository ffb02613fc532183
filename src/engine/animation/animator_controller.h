#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// The description that an Animator plays. One controller serves any number of animators.
namespace smithereens {

// Names an animator parameter. Every parameter is an integer that starts at 0.
struct ParameterId {
  constexpr ParameterId(const char* name) {
    for (const char letter : std::string_view(name)) hash = (hash ^ letter) * 16777619u;
  }
  bool operator==(const ParameterId&) const = default;

  std::uint32_t hash = 2166136261u;
};

// What a track changes. The first three are relative to the pose that the object had when the
// animator started, so one clip suits models of any proportions.
enum class Channel {
  Position,  // Added to the local position.
  Rotation,  // Euler degrees about the object's own axes.
  Scale,     // Multiplies the local scale.
  Active,    // On while x is above one half; switches at once, without blending.
};

struct AnimationTrack {
  std::string object;  // The name of a descendant; empty for the animator's own object.
  Channel channel;
  std::function<Vec3(float seconds)> value;  // A Curve<Vec3>, or any formula.
};

// One state of the controller. What it has no track for goes back to its starting pose.
struct AnimationClip {
  std::string name;
  float length = 1;   // Seconds.
  bool loops = true;  // Otherwise it holds its last pose.
  std::vector<AnimationTrack> tracks;
};

// Holds while the parameter has this value. A bool that is set and a pending trigger are 1.
struct AnimationCondition {
  ParameterId parameter;
  int value = 1;
};

struct AnimationTransition {
  std::string from;  // Empty for any state; it restarts its own target only on a trigger.
  std::string to;
  std::vector<AnimationCondition> when;  // All must hold. Taking it uses up their triggers.
  float blend = 0.15f;                   // Seconds.
  bool afterClip = false;                // Only once the clip has played through.
};

// Starts in its first clip. In each frame the first transition that applies is taken.
struct AnimatorController {
  std::vector<AnimationClip> clips;
  std::vector<AnimationTransition> transitions;
};

}  // namespace smithereens
