/*
 * Puts the weapon in front of the main camera or scales it, using tables keyed by the current
 * location, and toggles its visibility with hold events. Construct has to store the camera and the
 * location data before Start leads to their use. PlaceSoon parents the weapon and calls the
 * subclass's Place, which finishes in SlideIn.
 */
#include "weapons/catalogue/weapon_placement.h"

#include "core/profile/extended_user_profile.h"
#include "engine/tween/tweens.h"
#include "progression/locations/location_data.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/input/input_services.h"

namespace smithereens {

void CameraPlacement::Construct(ICameraService& cameras, ExtendedUserProfile& profile) {
  _camera = cameras.Main().Object();
  _locations = &profile.LocationlData();
}

void CameraPlacement::SlideIn(SceneObject& weapon, Vec3 position, Vec3 offset) const {
  weapon.SetLocalPosition(needStartAnimation ? position + offset : position);
  if (needStartAnimation) LocalMoveTo(weapon, position, 0.5f).SetEase(Ease::OutSine);
}

Task<> CameraPlacement::PlaceSoon() {
  co_await NextFrame();
  root->Object().SetParent(_camera.Get());
  // Parenting comes first because Place ends by setting a local position, which is measured from
  // the camera.
  Place(root->Object(), _locations->CurrentLocation());
  Destroy();
}

void PlacingOnCamera::Place(SceneObject& weapon, LocationId location) const {
  SlideIn(weapon, data.at(location), -2.f * weapon.Forward());
}

void LocationTransformSetup::Place(SceneObject& weapon, LocationId location) const {
  const PlacingTransformData& placing = data.at(location);
  // The angles are summed axis by axis, not composed as rotations: a weapon at 10 degrees about x
  // with the default 15 ends at 25.
  weapon.SetRotation(FromEuler(ToEuler(weapon.Rotation()) + placing.angles));
  weapon.SetLocalScale(placing.scale);
  SlideIn(weapon, placing.position, -kForward);
}

void LocationScale::Construct(ExtendedUserProfile& profile) {
  _locations = &profile.LocationlData();
}

void LocationScale::Start() { root->SetLocalScale(data.at(_locations->CurrentLocation())); }

void VisibleOnHold::Validate() {
  weaponHide = Object().FindInChildren<WeaponHide>();
  weaponShow = Object().FindInChildren<WeaponShow>();
}

void VisibleOnHold::Start() {
  Listen(_holds->OnStartHold, [this](Vec2) { weaponShow->Show(); });
  Listen(_holds->OnEndHold, [this](Vec2) { weaponHide->Hide(); });
  // Hidden from the outset, until the first hold begins.
  weaponHide->Hide();
}

}  // namespace smithereens
