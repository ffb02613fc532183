/*
 * Sweeps the colliders that listeners care about along their recorded paths, and reports what they
 * met. In each step Watch pairs listeners with colliders, Detect collects touches once the paths
 * are complete, and Dispatch calls the listeners, in that order. The touches of the step before
 * are kept alongside, and comparing the two lists tells enter from stay and reveals exits.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/bullet/convex_shape.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr float kTouchingGap = 0.02f;
constexpr float kRestingSpeed = 0.01f;

}  // namespace

void ContactListener::OnEnable() { GetWorld().System<Physics>()._contacts->Add(*this); }
void ContactListener::OnDisable() { GetWorld().System<Physics>()._contacts->Remove(*this); }

LayerMask ContactTracker::Watch() {
  // These are bare pointers, so they are gathered anew each step and are not to be used after
  // callbacks have run.
  _ears.clear();
  for (ContactListener* listener : _listeners) {
    const Rigidbody* body = listener->Object().Find<Rigidbody>();
    if (body && body->IsActiveAndEnabled()) {
      for (Collider* collider : body->Colliders()) _ears.push_back({listener, collider});
      // The body's list already covers the colliders on this object that belong to it, and the
      // scan below would add them twice.
      continue;
    }
    for (const auto& component : listener->Object().Components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (collider && collider->IsActiveAndEnabled()) _ears.push_back({listener, collider});
    }
  }

  LayerMask layers;
  for (const Ear& ear : _ears) layers = layers | _physics.NeededBy(*ear.collider);
  return layers;
}

void ContactTracker::Detect() {
  _previous.swap(_touches);
  _touches.clear();
  for (const Ear& ear : _ears) {
    const Collider& own = *ear.collider;
    _physics.ForEachCollider(_physics.TouchedBy(own._layer), [&](Collider& other) {
      // Two static colliders both have a null body, so this leaves them out along with colliders
      // of the same body.
      if (other._body != own._body && Overlap(own._path.bounds, other._path.bounds))
        Test(ear, other);
    });
  }
}

// A new contact may begin anywhere along the paths; an old one lasts only if it holds at their end.
void ContactTracker::Test(const Ear& ear, Collider& other) {
  const Collider& own = *ear.collider;
  Touch touch{
      .listener = ear.listener, .other = other, .isTrigger = own.isTrigger || other.isTrigger};
  touch.partner =
      other._body && !touch.isTrigger ? other._body->GetLifetime() : other.GetLifetime();
  // Settled before the sweep, because it decides how much of the path is swept.
  touch.stage = Find(_previous, touch) ? Stage::Stay : Stage::Enter;

  const auto motion = [&touch](const Collider& collider) {
    const Collider::Path& path = collider._path;
    // With both ends alike, the sweep only tests where the two stand at the end of the step.
    return Motion{*collider._shape, touch.stage == Stage::Enter ? path.from : path.to, path.to};
  };
  const Motion struck = motion(other);
  const auto met =
      Sweep(motion(own), struck, kTouchingGap, touch.isTrigger ? Depth::Skip : Depth::Measure);
  if (!met) return;

  // Carries the contact along with the struck collider from the moment of touch to the end of the
  // step. If that one travels 1 along x and is met at 0.25, the point moves on by 0.75.
  const Pose movedSince = struck.to * LerpPose(struck.from, struck.to, met->time).Inverse();
  const Vec3 point = movedSince * met->point, normal = movedSince.rotation * met->normal;
  // Positive when the two approach. A listener falling at 3 onto a still floor with an upward
  // normal gives 3; at mass 2 the impulse is 6, pointing down into the floor.
  const float closing = glm::dot(other.VelocityAt(point) - own.VelocityAt(point), normal);
  const float mass = own._body && !own._body->IsKinematic() ? own._body->mass : 1;
  touch.time = met->time;
  touch.contact = {point, normal};
  touch.impulse = -normal * (std::max(closing, kRestingSpeed) * mass);

  // Several pairs of colliders can belong to one contact, and only the earliest is kept. On a tie
  // the one found first stays.
  if (const Touch* rival = Find(_touches, touch)) {
    if (rival->time <= touch.time) return;
    _touches.erase(_touches.begin() + (rival - _touches.data()));
  }
  // Inserting after equal times keeps the list sorted, with ties in the order they were found.
  _touches.insert(std::ranges::upper_bound(_touches, touch.time, {}, &Touch::time), touch);
}

void ContactTracker::Dispatch() {
  // Exits are told before any enter or stay.
  for (const Touch& touch : _previous) {
    if (!Find(_touches, touch)) Tell(touch, Stage::Exit);
  }
  for (const Touch& touch : _touches) Tell(touch, touch.stage);
}

ContactTracker::Touch* ContactTracker::Find(std::vector<Touch>& touches, const Touch& like) {
  const auto found = std::ranges::find_if(touches, [&like](const Touch& each) {
    // The collider itself is not compared, so a contact that passes from one collider of a body to
    // another goes on as a stay.
    return each.partner == like.partner && each.isTrigger == like.isTrigger &&
           each.listener.GetLifetime() == like.listener.GetLifetime();
  });
  return found == touches.end() ? nullptr : &*found;
}

void ContactTracker::Tell(const Touch& touch, Stage stage) {
  // Looked up again for each call, since an earlier callback may have destroyed either one.
  ContactListener* listener = touch.listener.Get();
  Collider* other = touch.other.Get();
  if (!listener || !other || !listener->IsActiveAndEnabled()) return;
  // A collider that was merely disabled still gets its exit told.
  if (stage != Stage::Exit && !other->IsActiveAndEnabled()) return;

  using Listener = ContactListener;
  // Indexed by Stage, so both tables must follow the order of that enum.
  constexpr std::array kOnTrigger{&Listener::OnTriggerEnter, &Listener::OnTriggerStay,
                                  &Listener::OnTriggerExit};
  constexpr std::array kOnCollision{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                    &Listener::OnCollisionExit};
  const auto index = static_cast<std::size_t>(stage);
  if (touch.isTrigger) return LoggingErrors([&] { (listener->*kOnTrigger[index])(*other); });

  Collision collision{other->_body ? other->_body->Object() : other->Object(), other->_body, other};
  if (stage != Stage::Exit) {
    collision.contacts = {&touch.contact, 1};
    collision.impulse = touch.impulse;
  }
  LoggingErrors([&] { (listener->*kOnCollision[index])(collision); });
}

}  // namespace smithereens
