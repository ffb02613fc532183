/*
 * Turns hits, a death and lasting contacts into money or experience. The hit and death payers
 * subscribe in Start to listeners that Construct must have supplied by then. The contact payers
 * leave the timing to their base classes and look up the component that pays in Validate.
 */
#include "puppet/damage/puppet_rewards.h"

#include "progression/money/money_service.h"
#include "puppet/effects/fx_factory.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/effects/hit_listener.h"
#include "weapons/effects/payers.h"

namespace smithereens {

void AddMoneyAfterSomeHit::Construct(IPuppetHitListener& hitListener, IFxFactory& fxFactory,
                                     IMoneyService& moneyService) {
  _hitListener = &hitListener;
  _fxFactory = &fxFactory;
  _moneyService = &moneyService;
}

void AddMoneyAfterSomeHit::Start() {
  Listen(_hitListener->OnPuppetHit, [this](int) { CountHit(); });
}

void AddMoneyAfterSomeHit::CountHit() {
  ++_hits;
  // With a hitsCount of 3, two hits only count, and the third pays and sets the count back to 0;
  // with 0, every hit pays.
  if (!NeedAddMoney()) return;
  // One draw serves both the gold effect and the payment, so the two agree.
  const int amount = Random().Range(minMoney, maxMoney);
  _fxFactory->Spawn(FxId::Gold, puppetRoot->PhysicRoot().RootRigidbody().Position(), amount);
  _moneyService->AddMoney(amount);
  _hits = 0;
}

void AddMoneyAfterDeath::Start() {
  Listen(_deathListener->OnPuppetDeath, [this] { money->AddMoney(); });
}

void AddMoneyWhileCollision::Validate() {
  RepeatWhileCollision::Validate();
  // A component that is already set is kept; the search only fills a gap.
  if (!money) money = Object().FindInChildren<MoneyComponent>();
}

void AddMoneyWhileCollision::Repeat() { money->AddMoney(); }

void AddExperienceWhileCollisionWithCooldown::Validate() {
  DoWhileCollisionWithCooldown::Validate();
  if (!experienceComponent) experienceComponent = Object().FindInChildren<ExperienceComponent>();
}

void AddExperienceWhileCollisionWithCooldown::WhileCollisionWithCooldown(const Collision&) {
  experienceComponent->AddExperience();
}

}  // namespace smithereens
