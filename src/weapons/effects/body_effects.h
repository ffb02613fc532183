#pragma once

#include "weapons/contacts/contact_actions.h"
#include "weapons/contacts/damage_actions.h"

// What a hit does to the puppet besides damage: a splash and a shove.
namespace smithereens {

class ICharacterManager;
class IFxFactory;
struct CharactersLibrary;

// Spawns the current character's own splash.
class BloodSpawner {
 public:
  void Spawn(Vec3 position) const;

  IFxFactory* effects = nullptr;
  const ICharacterManager* characters = nullptr;
  const CharactersLibrary* library = nullptr;
};

template <class Action>
class WithBlood : public Action {
 public:
  void Construct(IFxFactory& effects, ICharacterManager& characters,
                 const CharactersLibrary& library) {
    _blood = {&effects, &characters, &library};
  }

 protected:
  BloodSpawner _blood;
};

class SpawnBloodAfterDamage final : public WithBlood<DoAfterDamage> {
  void OnDamage(Vec3 position) override { _blood.Spawn(position); }
};

class SpawnBloodAfterDamageWithCooldown final : public WithBlood<DoAfterDamageWithCooldown> {
  void AfterDamageWithCooldown(Vec3 position) override { _blood.Spawn(position); }
};

// Hits the rag-doll through that body. Nothing happens without one, or if it is not the puppet's.
void PushPuppet(const Rigidbody* body, float unpin, Vec3 force);

// Pushes the way the collision went.
class PushPuppetAfterCollision final : public DoAfterCollision {
 public:
  float unPinValue = 5;
  float power = 500;

 private:
  void AfterCollision(const Collision& collision) override {
    PushPuppet(collision.rigidbody.Get(), unPinValue, Normalize(collision.impulse) * power);
  }
};

// Pushes the way its own object faces.
class PushPuppetOnTriggerEnter final : public DoAfterTriggerEnter {
 public:
  float unPinValue = 5;
  float power = 500;

 private:
  void AfterTriggerEnter(Collider& other) override {
    PushPuppet(other.AttachedRigidbody(), unPinValue, Object().Forward() * power);
  }
};

}  // namespace smithereens
