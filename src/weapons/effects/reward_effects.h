#pragma once

#include "weapons/contacts/contact_actions.h"
#include "weapons/contacts/damage_actions.h"
#include "weapons/effects/hit_listener.h"
#include "weapons/effects/payers.h"

// Coins, experience, haptics and counted hits, each for every trigger that grants it.
namespace smithereens {

// An action whose payer the authoring step finds on its own object, or with `kBelow` also below it.
template <class Payer, class Action, bool kBelow = true>
class WithPayer : public Action {
 public:
  void Validate() override {
    Action::Validate();
    const SceneObject& object = this->Object();
    PayerField() = kBelow ? object.template FindInChildren<Payer>() : object.template Find<Payer>();
  }

 private:
  virtual Ref<Payer>& PayerField() = 0;
};

class AddMoneyAfterCollision final : public WithPayer<MoneyComponent, DoAfterCollision> {
 public:
  Ref<MoneyComponent> money;

 private:
  Ref<MoneyComponent>& PayerField() override { return money; }
  void AfterCollision(const Collision&) override { money->AddMoney(); }
};

class AddMoneyAfterDamageWithCooldown final
    : public WithPayer<MoneyComponent, DoAfterDamageWithCooldown, false> {
 public:
  Ref<MoneyComponent> moneyComponent;

 private:
  Ref<MoneyComponent>& PayerField() override { return moneyComponent; }
  void AfterDamageWithCooldown(Vec3) override { moneyComponent->AddMoney(); }
};

class AddMoneyAfterBodyTap final : public WithPayer<MoneyComponent, DoAfterPuppetTap> {
 public:
  Ref<MoneyComponent> money;

 private:
  Ref<MoneyComponent>& PayerField() override { return money; }
  void PuppetTapListener(Vec3) override { money->AddMoney(); }
};

class AddExperienceAfterDamageWithCooldown final
    : public WithPayer<ExperienceComponent, DoAfterDamageWithCooldown> {
 public:
  Ref<ExperienceComponent> experience;

 private:
  Ref<ExperienceComponent>& PayerField() override { return experience; }
  void AfterDamageWithCooldown(Vec3) override { experience->AddExperience(); }
};

class AddExperienceAfterCollisionWithCooldown final
    : public WithPayer<ExperienceComponent, DoAfterCollisionWithCooldown> {
 public:
  Ref<ExperienceComponent> experience;

 private:
  Ref<ExperienceComponent>& PayerField() override { return experience; }
  void AfterCollisionWithCooldown(const Collision&) override { experience->AddExperience(); }
};

class AddExperienceAfterTriggerEnterWithCooldown final
    : public WithPayer<ExperienceComponent, DoAfterTriggerEnterWithCooldown> {
 public:
  Ref<ExperienceComponent> experienceComponent;

 private:
  Ref<ExperienceComponent>& PayerField() override { return experienceComponent; }
  void AfterTriggerEnterWithCooldown(Collider&) override { experienceComponent->AddExperience(); }
};

class AddExperienceAfterBodyTap final : public WithPayer<ExperienceComponent, DoAfterPuppetTap> {
 public:
  Ref<ExperienceComponent> experience;

 private:
  Ref<ExperienceComponent>& PayerField() override { return experience; }
  void PuppetTapListener(Vec3) override { experience->AddExperience(); }
};

class VibrateOnStart final : public WithPayer<VibrationComponent, Component> {
 public:
  void Start() override { vibration->Vibrate(); }

  Ref<VibrationComponent> vibration;

 private:
  Ref<VibrationComponent>& PayerField() override { return vibration; }
};

class VibrateAfterCollision final : public WithPayer<VibrationComponent, DoAfterCollision> {
 public:
  Ref<VibrationComponent> vibration;
  bool onlyOnce = false;

 private:
  Ref<VibrationComponent>& PayerField() override { return vibration; }
  void AfterCollision(const Collision&) override;

  bool _spent = false;  // It is removed only at the end of the frame.
};

class VibrateAfterDamageWithCooldown final
    : public WithPayer<VibrationComponent, DoAfterDamageWithCooldown, false> {
 public:
  Ref<VibrationComponent> vibration;

 private:
  Ref<VibrationComponent>& PayerField() override { return vibration; }
  void AfterDamageWithCooldown(Vec3) override { vibration->Vibrate(); }
};

class VibrateAfterPuppetTap final : public WithPayer<VibrationComponent, DoAfterPuppetTap> {
 public:
  Ref<VibrationComponent> vibration;

 private:
  Ref<VibrationComponent>& PayerField() override { return vibration; }
  void PuppetTapListener(Vec3) override { vibration->Vibrate(); }
};

class VibrateWhileCollision final : public WithPayer<VibrationComponent, RepeatWhileCollision> {
 public:
  bool NeedVibration() const { return IsDue(); }

  Ref<VibrationComponent> vibration;

 private:
  Ref<VibrationComponent>& PayerField() override { return vibration; }
  void Repeat() override { vibration->Vibrate(); }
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
