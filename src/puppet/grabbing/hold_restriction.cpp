/*
 * Decides whether the puppet may be grabbed by asking a list of conditions, where one refusal is
 * enough. Each condition turns a game event into its own change event, and PuppetHoldRestriction
 * passes these on, so a listener needs to subscribe only there. Initialize must run before changes
 * are reported, but IsRestricted reads the current state at each call.
 */
#include "puppet/grabbing/hold_restriction.h"

#include <algorithm>

#include "puppet/lifecycle/puppet_services.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {

void WeaponRestriction::Initialize() {
  Listen(_weapons.OnWeaponSelected, [this](WeaponRoot&) { OnRestrictionChange(); });
}

bool WeaponRestriction::IsRestricted() const {
  // The weapon is checked first, so the library is not searched when none is selected.
  return _weapons.HasWeapon() && _library[_weapons.WeaponId()].IsHoldRestricted();
}

void HealthRestriction::Initialize() {
  Listen(_health.OnHealthChange, [this](float) { OnRestrictionChange(); });
}

bool HealthRestriction::IsRestricted() const { return _health.Health() == 0; }

PuppetHoldRestriction::PuppetHoldRestriction(IWeaponService& weapons,
                                             const WeaponsLibrary& library) {
  _restrictionConditions.push_back(std::make_unique<WeaponRestriction>(weapons, library));
}

void PuppetHoldRestriction::Initialize() {
  for (const auto& condition : _restrictionConditions) {
    condition->Initialize();
    Listen(condition->OnRestrictionChange, [this] { OnRestrictionChange(); });
  }
}

bool PuppetHoldRestriction::IsRestricted() const {
  return std::ranges::any_of(_restrictionConditions, &IRestrictionCondition::IsRestricted);
}

}  // namespace smithereens
