#pragma once

#include "core/helpers/object_extensions.h"
#include "weapons/contacts/observers.h"
#include "weapons/contacts/triggered_action.h"

// Bases of the components that act when a contact starts or while it lasts. Actions run inside the
// physics step.
namespace smithereens {

// Triggered by one event of the observer on or below its object, for the layers of its mask.
template <class Observer, Event<typename Observer::Contact> Observer::*kSource>
class ContactAction : public TriggeredAction<typename Observer::Contact> {
 public:
  void Validate() override {
    if (observer) return;
    observer = this->Object().template FindInChildren<Observer>(Search::IncludeInactive);
  }

  void Start() override {
    this->Listen((*observer).*kSource, [this](typename Observer::Contact contact) {
      if (LayerMaskExtensions::Contains(layerMask, contact)) this->Trigger(contact);
    });
  }

  LayerMask layerMask;
  Ref<Observer> observer;
};

using CollisionEnterAction = ContactAction<CollisionObserver, &CollisionObserver::OnEnter>;
using CollisionStayAction = ContactAction<CollisionObserver, &CollisionObserver::OnStay>;
using TriggerEnterAction = ContactAction<TriggerObserver, &TriggerObserver::OnEnter>;
using TriggerStayAction = ContactAction<TriggerObserver, &TriggerObserver::OnStay>;

class DoAfterCollision : public CollisionEnterAction {
 protected:
  virtual void AfterCollision(const Collision& collision) = 0;

 private:
  void Act(const Collision& collision) final { AfterCollision(collision); }
};

class DoAfterCollisionWithCooldown : public WithCooldown<CollisionEnterAction> {
 protected:
  virtual void AfterCollisionWithCooldown(const Collision& collision) = 0;

 private:
  void Act(const Collision& collision) final { AfterCollisionWithCooldown(collision); }
};

class DoWhileCollision : public CollisionStayAction {
 protected:
  virtual void WhileCollision(const Collision& collision) = 0;

 private:
  void Act(const Collision& collision) final { WhileCollision(collision); }
};

class DoWhileCollisionWithCooldown : public WithCooldown<CollisionStayAction> {
 protected:
  virtual void WhileCollisionWithCooldown(const Collision& collision) = 0;

 private:
  void Act(const Collision& collision) final { WhileCollisionWithCooldown(collision); }
};

// Acts in every step for `period` seconds of contact, then pauses for `cooldown` seconds.
class DoWhileCollisionWithPeriod : public DoWhileCollisionWithCooldown {
 public:
  void Start() override;

  float period = 0;

 private:
  void Trigger(const Collision& collision) final;

  float _period = 0;  // What is left of the acting phase.
};

// Acts in the first step of contact, and then after every `cooldown` seconds of it. Time between
// contacts does not count.
class RepeatWhileCollision : public DoWhileCollision {
 public:
  float cooldown = 1;

 protected:
  virtual void Repeat() = 0;
  bool IsDue() const { return _time <= 0; }

 private:
  void WhileCollision(const Collision& collision) final;

  float _time = 0;  // Seconds of contact until it is due.
};

class DoAfterTriggerEnter : public TriggerEnterAction {
 protected:
  virtual void AfterTriggerEnter(Collider& other) = 0;

 private:
  void Act(Collider& other) final { AfterTriggerEnter(other); }
};

class DoAfterTriggerEnterWithCooldown : public WithCooldown<TriggerEnterAction> {
 protected:
  virtual void AfterTriggerEnterWithCooldown(Collider& other) = 0;

 private:
  void Act(Collider& other) final { AfterTriggerEnterWithCooldown(other); }
};

class DoWhileTriggerStay : public TriggerStayAction {
 protected:
  virtual void WhileTriggerStay(Collider& other) = 0;

 private:
  void Act(Collider& other) final { WhileTriggerStay(other); }
};

class DoWhileTriggerStayWithCooldown : public WithCooldown<TriggerStayAction> {
 protected:
  virtual void WhileTriggerStayWithCooldown(Collider& other) = 0;

 private:
  void Act(Collider& other) final { WhileTriggerStayWithCooldown(other); }
};

}  // namespace smithereens
