#pragma once

#include "engine/geometry/shape.h"
#include "engine/platform/device/haptics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "screens/tutorials/input_tutorial_id.h"
#include "weapons/catalogue/weapon_id.h"

// What the templates of all weapons and ammunition are put together from.
namespace smithereens {

class DamageEvent;
class TemplateLibrary;

// Under the paths that the factories look them up by.
void RegisterWeapon(TemplateLibrary& library, WeaponId id, Template build);
void RegisterAmmunition(TemplateLibrary& library, AmmunitionId id, Template build);

// Makes the root a weapon, with the input hint that teaches it.
void AddWeaponRoot(SceneObject& root, WeaponId id, InputTutorialId hint);

// A model is made once a run, and found again by its name.
SharedMesh MeshOf(const SceneObject& object, const std::string& name, Shape (*model)());

// A child that shows it.
MeshRenderer& AddShape(SceneObject& parent, const std::string& name, Shape (*model)(),
                       const Material& material = {});

struct HitRewards {
  int coins = 1;
  int experience = 1;
  HapticPresetType haptic = HapticPresetType::LightImpact;
  float cooldown = 0;  // Seconds between two hits that count, for a weapon that never lets up.
};

// A damage event that pays, vibrates, splashes and counts as a hit. Whatever deals the damage goes
// on the same object.
DamageEvent& AddHitRewards(SceneObject& object, const HitRewards& rewards);

}  // namespace smithereens
