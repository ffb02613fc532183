/*
 * Declares a single point of contact for unlocks, so that users need not know the three separate
 * managers. The events report what has just opened, while the queries ask the managers directly
 * and keep no copy, so they also cover unlocks made before listening began.
 */
#pragma once

#include "engine/base/owner.h"
#include "engine/inject/steps.h"
#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class ExtendedUserProfile;
class ICharacterManager;
class ILocationManager;
class IWeaponUnlockService;

// One place to hear of any unlock, and to ask whether anything is left to unlock.
class IUnlockListener {
 public:
  virtual ~IUnlockListener() = default;

  virtual bool IsAllUnlocked() const = 0;
  virtual bool IsAllWeaponsUnlocked() const = 0;
  virtual bool IsAllCharactersUnlocked() const = 0;
  virtual bool IsAllLocationsUnlocked() const = 0;

  Event<> OnUnlockSome;  // After each of the three below.
  Event<WeaponId> OnUnlockWeapon;
  Event<CharacterId> OnUnlockCharacter;
  Event<LocationId> OnUnlockLocation;
};

class UnlockListener final : public Owner, public IUnlockListener, public IInitializable {
 public:
  // Only stores the references, which must outlive this object; the subscriptions are made in
  // Initialize.
  UnlockListener(ExtendedUserProfile& profile, IWeaponUnlockService& weapons,
                 ICharacterManager& characters, ILocationManager& locations)
      : _profile(profile), _weapons(weapons), _characters(characters), _locations(locations) {}

  // Meant to run once, since a second run would subscribe again and repeat each event twice.
  void Initialize() override;
  bool IsAllUnlocked() const override;
  bool IsAllWeaponsUnlocked() const override;
  bool IsAllCharactersUnlocked() const override;
  bool IsAllLocationsUnlocked() const override;

 private:
  // Defined in the source file, so it can be used only there, once for each kind of id.
  template <class Id>
  void Relay(Event<Id>& source, Event<Id>& specific);

  ExtendedUserProfile& _profile;
  IWeaponUnlockService& _weapons;
  ICharacterManager& _characters;
  ILocationManager& _locations;
};

}  // namespace smithereens
