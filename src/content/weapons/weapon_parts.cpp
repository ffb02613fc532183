/*
 * Holds the building blocks that weapon templates share: registration under a path, the root's
 * identity and hint, cached models, and the rewards for a hit. AddShape gets its mesh through
 * MeshOf, so objects that show the same model share one mesh.
 */
#include "content/weapons/weapon_parts.h"

#include "core/helpers/layers.h"
#include "engine/render/assets.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "weapons/catalogue/weapon_factories.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/effects/body_effects.h"
#include "weapons/effects/reward_effects.h"
#include "weapons/effects/tutorial_component.h"

namespace smithereens {

void RegisterWeapon(TemplateLibrary& library, WeaponId id, Template build) {
  library.Register(std::string(WeaponPathProvider().Get(id)), std::move(build));
}

void RegisterAmmunition(TemplateLibrary& library, AmmunitionId id, Template build) {
  library.Register(std::string(AmmunitionPathProvider().Get(id)), std::move(build));
}

void AddWeaponRoot(SceneObject& root, WeaponId id, InputTutorialId hint) {
  root.Add<WeaponRoot>().id = id;
  root.Add<TutorialComponent>().id = hint;
}

SharedMesh MeshOf(const SceneObject& object, const std::string& name, Shape (*model)()) {
  // The name alone is the key, and the model function runs only when nothing is cached under it.
  // Two different models with one name would both show whichever came first, so names must be
  // unique across all weapons.
  return object.GetWorld().System<Assets>().CachedMesh("weapons/" + name,
                                                       [model] { return model().Geometry(); });
}

MeshRenderer& AddShape(SceneObject& parent, const std::string& name, Shape (*model)(),
                       const Material& material) {
  auto& renderer = parent.AddChild(name).Add<MeshRenderer>(MeshOf(parent, name, model), material);
  // Reads the parent's layer, so that has to be set before the shape is added.
  renderer.castsShadows = parent.Layer() != LayerUtility::Weapon();
  return renderer;
}

DamageEvent& AddHitRewards(SceneObject& object, const HitRewards& rewards) {
  object.Add<MoneyComponent>().money = rewards.coins;
  object.Add<ExperienceComponent>().experience = rewards.experience;
  object.Add<VibrationComponent>().type = rewards.haptic;
  // From here on each reward keeps its own component but gets the same cooldown, so coins,
  // experience, vibration, blood and hit count stay in step.
  object.Add<AddMoneyAfterDamageWithCooldown>().cooldown = rewards.cooldown;
  object.Add<AddExperienceAfterDamageWithCooldown>().cooldown = rewards.cooldown;
  object.Add<VibrateAfterDamageWithCooldown>().cooldown = rewards.cooldown;
  object.Add<SpawnBloodAfterDamageWithCooldown>().cooldown = rewards.cooldown;
  object.Add<IncreaseHitCountAfterDamageWithCooldown>().cooldown = rewards.cooldown;
  return object.Add<DamageEvent>();
}

}  // namespace smithereens
