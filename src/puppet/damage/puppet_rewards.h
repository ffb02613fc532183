#pragma once

#include "core/flow/late_injection.h"
#include "weapons/contacts/contact_actions.h"

// The components that pay for hits, for a death, and for a contact that lasts.
namespace smithereens {

class ExperienceComponent;
class IFxFactory;
class IMoneyService;
class IPuppetDeathListener;
class IPuppetHitListener;
class MoneyComponent;
class PuppetRoot;

// Shakes a handful of coins out of the puppet at every so many hits.
class AddMoneyAfterSomeHit final : public LateInjectable<> {
 public:
  void Construct(IPuppetHitListener& hitListener, IFxFactory& fxFactory,
                 IMoneyService& moneyService);
  void Start() override;

  bool NeedAddMoney() const { return _hits >= hitsCount; }

  Ref<PuppetRoot> puppetRoot;
  int hitsCount = 0;
  int minMoney = 0;
  int maxMoney = 0;  // Excluded.

 private:
  void CountHit();

  IPuppetHitListener* _hitListener = nullptr;
  IFxFactory* _fxFactory = nullptr;
  IMoneyService* _moneyService = nullptr;
  int _hits = 0;
};

class AddMoneyAfterDeath final : public LateInjectable<> {
 public:
  void Construct(IPuppetDeathListener& deathListener) { _deathListener = &deathListener; }
  void Start() override;

  Ref<MoneyComponent> money;

 private:
  IPuppetDeathListener* _deathListener = nullptr;
};

class AddMoneyWhileCollision final : public RepeatWhileCollision {
 public:
  void Validate() override;

  bool NeedAddMoney() const { return IsDue(); }

  Ref<MoneyComponent> money;

 private:
  void Repeat() override;
};

class AddExperienceWhileCollisionWithCooldown final : public DoWhileCollisionWithCooldown {
 public:
  void Validate() override;

  Ref<ExperienceComponent> experienceComponent;

 private:
  void WhileCollisionWithCooldown(const Collision& collision) override;
};

}  // namespace smithereens
