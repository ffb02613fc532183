#pragma once

#include "content/weapons/striker_parts.h"
#include "weapons/swung/swing.h"

// What all the weapons that are swung by dragging have in common.
namespace smithereens {

// The puppet's hips are about this far along a swung weapon, which reaches along +Z.
inline constexpr float kStrikeDistance = 4.3f;

struct SwungWeapon {
  WeaponId id;
  Heft heft;
  HitRewards rewards;
  float unpin;  // Like `push`, for each limb met at full speed.
  float push;
  float lift;
  Color trail;

  // Left of the puppet, clear of the HUD's buttons, and low enough for a first level swipe to hit.
  Vec3 restingAngles{-14, -20, 0};
};

// Where a swung weapon's own parts go. All share one pose.
struct SwungParts {
  SceneObject& view;     // Is drawn over the scene.
  SceneObject& striker;  // Has the DamageEvent, and hears the contacts.
  SceneObject& edge;     // For the colliders; off while the finger is.
  SceneObject& impact;   // For the layers of the effect that answers a hit.
};

SwungParts AddSwing(SceneObject& root, const SwungWeapon& weapon);

// A straight edge. It is longer than any model, so that it reaches the far side of the arena.
void AddStraightEdge(const SwungParts& parts, float radius);

}  // namespace smithereens
