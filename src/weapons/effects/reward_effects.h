#pragma once

#include "weapons/contacts/contact_actions.h"
#include "weapons/contacts/damage_actions.h"
#include "weapons/effects/hit_listener.h"
#include "weapons/effects/payers.h"

// Coins, experience, haptics and counted hits, each for every trigger that grants it.
namespace smithereens {

// An action with a `Payer` on or below its object.
template <class Payer, class Action>
class WithPayer : public Action {
 public:
  void Validate() override {
    Action::Validate();
    payer = this->Object().template FindInChildren<Payer>();
  }

  Ref<Payer> payer;
};

class AddMoneyAfterCollision final : public WithPayer<MoneyComponent, DoAfterCollision> {
  void AfterCollision(const Collision&) override { payer->AddMoney(); }
};

class AddMoneyAfterDamageWithCooldown final
    : public WithPayer<MoneyComponent, DoAfterDamageWithCooldown> {
  void AfterDamageWithCooldown(Vec3) override { payer->AddMoney(); }
};

class AddMoneyAfterBodyTap final : public WithPayer<MoneyComponent, DoAfterPuppetTap> {
  void PuppetTapListener(Vec3) override { payer->AddMoney(); }
};

class AddExperienceAfterDamageWithCooldown final
    : public WithPayer<ExperienceComponent, DoAfterDamageWithCooldown> {
  void AfterDamageWithCooldown(Vec3) override { payer->AddExperience(); }
};

class AddExperienceAfterCollisionWithCooldown final
    : public WithPayer<ExperienceComponent, DoAfterCollisionWithCooldown> {
  void AfterCollisionWithCooldown(const Collision&) override { payer->AddExperience(); }
};

class AddExperienceAfterTriggerEnterWithCooldown final
    : public WithPayer<ExperienceComponent, DoAfterTriggerEnterWithCooldown> {
  void AfterTriggerEnterWithCooldown(Collider&) override { payer->AddExperience(); }
};

class AddExperienceAfterBodyTap final : public WithPayer<ExperienceComponent, DoAfterPuppetTap> {
  void PuppetTapListener(Vec3) override { payer->AddExperience(); }
};

class VibrateOnStart final : public WithPayer<VibrationComponent, Component> {
 public:
  void Start() override { payer->Vibrate(); }
};

class VibrateAfterCollision final : public WithPayer<VibrationComponent, DoAfterCollision> {
 public:
  bool onlyOnce = false;

 private:
  void AfterCollision(const Collision&) override;

  bool _spent = false;  // It is removed only at the end of the frame.
};

class VibrateAfterDamageWithCooldown final
    : public WithPayer<VibrationComponent, DoAfterDamageWithCooldown> {
  void AfterDamageWithCooldown(Vec3) override { payer->Vibrate(); }
};

class VibrateAfterPuppetTap final : public WithPayer<VibrationComponent, DoAfterPuppetTap> {
  void PuppetTapListener(Vec3) override { payer->Vibrate(); }
};

class VibrateWhileCollision final : public WithPayer<VibrationComponent, RepeatWhileCollision> {
 public:
  bool NeedVibration() const { return IsDue(); }

 private:
  void Repeat() override { payer->Vibrate(); }
};

// An action that counts one hit on the puppet.
template <class Action>
class WithHitCount : public Action {
 public:
  void Construct(IExtendedPuppetHitListener& hits) { _hits = &hits; }

 protected:
  void CountHit() const { _hits->AddCount(1); }

 private:
  IExtendedPuppetHitListener* _hits = nullptr;
};

class IncreaseHitCountAfterCollisionWithDelay final
    : public WithHitCount<DoAfterCollisionWithCooldown> {
  void AfterCollisionWithCooldown(const Collision&) override { CountHit(); }
};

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

class PuppetHitListener final : public IPuppetHitListener, public IExtendedPuppetHitListener {
 public:
  int Count() const override { return _count; }
  void SetCount(int value) override;
  void AddCount(int value) override;

 private:
  int _count = 0;
};

}  // namespace smithereens
