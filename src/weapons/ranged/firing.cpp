/*
 * Turns taps and holds into shots. A trigger finds a world point by tap or raycast and hands it to
 * its FireComponent. The hold triggers share the cooldown logic of RepeatingFire and differ in
 * where they aim and what calls Hold.
 */
#include "weapons/ranged/firing.h"

#include "engine/particles/particle_system.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/input/input_services.h"
#include "weapons/input/world_tap_listener.h"
#include "weapons/ranged/aim_marker.h"
#include "weapons/ranged/ammunition.h"

namespace smithereens {

void AmmunitionFire::Fire(Vec3 targetPosition) {
  OnFire();
  AmmunitionRoot& piece = _factory->Create(id);
  // Placing comes before sending, since a sender may work out its heading from the piece's
  // position.
  piece.Object().SetPosition(start->Position());
  piece.Object().SetForward(start->Forward());
  piece.Send(targetPosition);
}

void PlayVfxOnFire::OnCreate() {
  Listen(ammunitionFire->OnFire, [this] { vfx->Play(); });
}

void FireByTap::Validate() {
  fireComponent = Object().FindInChildren<FireComponent>();
  worldTapListener = Object().FindInChildren<WorldTapListener>();
}

void FireByTap::Start() {
  Listen(worldTapListener->OnWorldTap,
         [this](const RaycastHit& hit) { fireComponent->Fire(hit.point + offset); });
}

void RepeatingFire::Construct(IInputService& input, IRaycastService& raycasts) {
  _input = &input;
  _raycasts = &raycasts;
}

void RepeatingFire::Hold() {
  _time += DeltaTime();
  if (_time < cooldown) return;
  const auto hit = _raycasts->RaycastFromScreen(TakeAim(), raycastDistance, layerMask);
  if (hit) fireComponent->Fire(hit->point);
  // A miss spends the cooldown too. With a cooldown of 1, 0.6 s of one press and 0.4 s of the next
  // make a shot due.
  _time = 0;
}

void FireWhileHolding::Start() {
  Listen(_input->OnFingerHold, [this](Vec2) { Hold(); });
}

Vec2 FireWhileHolding::TakeAim() {
  const Vec2 finger = _input->FingerPosition() + fireOffset;
  return _previousFirePosition = Lerp(_previousFirePosition, finger, Clamp01(fireLerp));
}

void FiringWhileHoldingWithPointer::Update() {
  if (!_input->IsFingerDown()) return _pointer->Hide();
  _pointer->Show();
  Hold();
}

// No Update follows to hide the marker if the weapon goes while the finger is down.
void FiringWhileHoldingWithPointer::OnDestroy() { _pointer->Hide(); }

Vec2 FiringWhileHoldingWithPointer::TakeAim() { return _pointer->PointerPosition(); }

}  // namespace smithereens
