#pragma once

#include "content/weapons/weapon_parts.h"

// What a blade, a fist or a blast is put together from.
namespace smithereens {

// Makes the object a body whose colliders pass through the puppet and hear of it.
void AddStriker(SceneObject& object);

// A child of `parent` whose effect layers play where the striker does damage, at most once in
// `cooldown` seconds.
SceneObject& AddImpact(SceneObject& parent, SceneObject& striker, float cooldown);

}  // namespace smithereens
