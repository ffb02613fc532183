/*
 * Joins contact triggers to what they grant. WithPayer adds a payer field to a trigger class and
 * fills it during Validate; the small classes then override the trigger's callback and call that
 * payer. WithHitCount plays the same part for counted hits, but gets its counter through
 * Construct. PuppetHitListener implements that counter and raises its event on every write.
 * Amounts live in the payers, so changing one payer changes what every action that found it
 * grants.
 */
#pragma once

#include "weapons/contacts/contact_actions.h"
#include "weapons/contacts/damage_actions.h"
#include "weapons/effects/hit_listener.h"
#include "weapons/effects/payers.h"

// Coins, experience, haptics and counted hits, each for every trigger that grants it.
namespace smithereens {

// The field that keeps an action's payer, one struct for each name that the actions give it.
namespace payer_fields {

struct Money {
  Ref<smithereens::MoneyComponent> money;
};

struct MoneyComponent {
  // Inside this struct the bare name MoneyComponent means the struct itself, so the component
  // needs its namespace in front.
  Ref<smithereens::MoneyComponent> moneyComponent;
};

struct Experience {
  Ref<smithereens::ExperienceComponent> experience;
};

struct ExperienceComponent {
  Ref<smithereens::ExperienceComponent> experienceComponent;
};

struct Vibration {
  Ref<smithereens::VibrationComponent> vibration;
};

}  // namespace payer_fields

namespace detail {

// Declared without a body, so a kField that does not point to a Ref member fails to compile.
template <class Field>
struct PayerField;

// Takes the member pointer apart. For &payer_fields::Money::money, Owner is payer_fields::Money,
// which WithPayer inherits, and Type is smithereens::MoneyComponent, which Validate looks for.
template <class Fields, class Payer>
struct PayerField<Ref<Payer> Fields::*> {
  using Owner = Fields;
  using Type = Payer;
};

}  // namespace detail

// An action whose payer the authoring step finds on its own object, or with `kBelow` also below it,
// and keeps in `kField`, a field of one of the structs above, which the action takes on.
template <class Action, auto kField, bool kBelow = true>
class WithPayer : public Action, public detail::PayerField<decltype(kField)>::Owner {
 public:
  // The callbacks use the field without testing it, so an object with such an action needs its
  // payer within the searched range when this runs.
  void Validate() override {
    using Payer = typename detail::PayerField<decltype(kField)>::Type;
    // This override replaces the trigger class's own Validate, so that has to be called
    // explicitly.
    Action::Validate();
    const SceneObject& object = this->Object();
    // Overwrites whatever the field held, so a payer assigned by hand does not survive validation.
    this->*kField =
        kBelow ? object.template FindInChildren<Payer>() : object.template Find<Payer>();
  }
};

class AddMoneyAfterCollision final
    : public WithPayer<DoAfterCollision, &payer_fields::Money::money> {
  void AfterCollision(const Collision&) override { money->AddMoney(); }
};

// Passes false for kBelow, so a payer on a child is not picked up; it must sit on the same object.
class AddMoneyAfterDamageWithCooldown final
    : public WithPayer<DoAfterDamageWithCooldown, &payer_fields::MoneyComponent::moneyComponent,
                       false> {
  void AfterDamageWithCooldown(Vec3) override { moneyComponent->AddMoney(); }
};

class AddMoneyAfterBodyTap final : public WithPayer<DoAfterPuppetTap, &payer_fields::Money::money> {
  void PuppetTapListener(Vec3) override { money->AddMoney(); }
};

class AddExperienceAfterDamageWithCooldown final
    : public WithPayer<DoAfterDamageWithCooldown, &payer_fields::Experience::experience> {
  void AfterDamageWithCooldown(Vec3) override { experience->AddExperience(); }
};

class AddExperienceAfterCollisionWithCooldown final
    : public WithPayer<DoAfterCollisionWithCooldown, &payer_fields::Experience::experience> {
  void AfterCollisionWithCooldown(const Collision&) override { experience->AddExperience(); }
};

class AddExperienceAfterTriggerEnterWithCooldown final
    : public WithPayer<DoAfterTriggerEnterWithCooldown,
                       &payer_fields::ExperienceComponent::experienceComponent> {
  void AfterTriggerEnterWithCooldown(Collider&) override { experienceComponent->AddExperience(); }
};

class AddExperienceAfterBodyTap final
    : public WithPayer<DoAfterPuppetTap, &payer_fields::Experience::experience> {
  void PuppetTapListener(Vec3) override { experience->AddExperience(); }
};

// Needs no trigger class: WithPayer asks its base only for Validate and Object, so a plain
// Component will do.
class VibrateOnStart final : public WithPayer<Component, &payer_fields::Vibration::vibration> {
 public:
  void Start() override { vibration->Vibrate(); }
};

class VibrateAfterCollision final
    : public WithPayer<DoAfterCollision, &payer_fields::Vibration::vibration> {
 public:
  // Copied into _spent after a vibration. False leaves the action running; true lets the first
  // collision vibrate and then calls Destroy.
  bool onlyOnce = false;

 private:
  void AfterCollision(const Collision&) override;

  bool _spent = false;  // It is removed only at the end of the frame.
};

// Searches only its own object, unlike the other vibrating actions here.
class VibrateAfterDamageWithCooldown final
    : public WithPayer<DoAfterDamageWithCooldown, &payer_fields::Vibration::vibration, false> {
  void AfterDamageWithCooldown(Vec3) override { vibration->Vibrate(); }
};

class VibrateAfterPuppetTap final
    : public WithPayer<DoAfterPuppetTap, &payer_fields::Vibration::vibration> {
  void PuppetTapListener(Vec3) override { vibration->Vibrate(); }
};

class VibrateWhileCollision final
    : public WithPayer<RepeatWhileCollision, &payer_fields::Vibration::vibration> {
 public:
  bool NeedVibration() const { return IsDue(); }

 private:
  void Repeat() override { vibration->Vibrate(); }
};

// An action that counts one hit on the puppet.
template <class Action>
class WithHitCount : public Action {
 public:
  // Must run before the first trigger, since CountHit uses the pointer untested. Only the address
  // is kept, so the counter has to outlive the action.
  void Construct(IExtendedPuppetHitListener& hits) { _hits = &hits; }

 protected:
  // In PuppetHitListener this raises OnPuppetHit even when the count is already saturated and
  // stays the same.
  void CountHit() const { _hits->AddCount(1); }

 private:
  IExtendedPuppetHitListener* _hits = nullptr;
};

class IncreaseHitCountAfterCollisionWithDelay final
    : public WithHitCount<DoAfterCollisionWithCooldown> {
  void AfterCollisionWithCooldown(const Collision&) override { CountHit(); }
};

// Counts from the base's While callback, so one lasting contact can add several hits.
class IncreaseHitCountWhileCollisionWithDelay final
    : public WithHitCount<DoWhileCollisionWithCooldown> {
  void WhileCollisionWithCooldown(const Collision&) override { CountHit(); }
};

class IncreaseHitCountAfterDamageWithCooldown final
    : public WithHitCount<DoAfterDamageWithCooldown> {
  void AfterDamageWithCooldown(Vec3) override { CountHit(); }
};

class IncreaseHitCountAfterPuppetTap final : public WithHitCount<DoAfterPuppetTap> {
  void PuppetTapListener(Vec3) override { CountHit(); }
};

// Characters and locations are not unlocked by damage, so these two grant nothing.
class AddCharacterProgressAfterDamageWithCooldown final : public DoAfterDamageWithCooldown {
  void AfterDamageWithCooldown(Vec3) override {}
};

class AddLocationProgressAfterDamageWithCooldown final : public DoAfterDamageWithCooldown {
  void AfterDamageWithCooldown(Vec3) override {}
};

// One object behind two interfaces: readers get the count and the event, weapons get the two
// setters.
class PuppetHitListener final : public IPuppetHitListener, public IExtendedPuppetHitListener {
 public:
  int Count() const override { return _count; }
  void SetCount(int value) override;
  void AddCount(int value) override;

 private:
  // Written only by SetCount, so no change bypasses the saturation or the event.
  int _count = 0;
};

}  // namespace smithereens
