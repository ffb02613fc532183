#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "progression/locations/location_id.h"

// Where a weapon is held in each location, and when it is seen.
namespace smithereens {

class ExtendedUserProfile;
class ICameraService;
class IInputHoldService;
class LocationData;
class WeaponRoot;

// Hangs the weapon on the main camera one frame after it starts, once the level has placed that
// camera, and then removes itself.
class CameraPlacement : public Component {
 public:
  void Construct(ICameraService& cameras, ExtendedUserProfile& profile);
  void Start() final { StartRoutine(PlaceSoon()); }

  Ref<WeaponRoot> root;
  bool needStartAnimation = true;

 protected:
  // Sets the local position; with the start animation it slides there from `offset` away.
  void SlideIn(SceneObject& weapon, Vec3 position, Vec3 offset) const;

 private:
  virtual void Place(SceneObject& weapon, LocationId location) const = 0;
  Task<> PlaceSoon();

  Ref<SceneObject> _camera;
  const LocationData* _locations = nullptr;
};

class PlacingOnCamera final : public CameraPlacement {
 public:
  std::map<LocationId, Vec3> data;  // Local positions.

 private:
  void Place(SceneObject& weapon, LocationId location) const override;
};

struct PlacingTransformData {
  Vec3 position{0.4f, -0.7f, 1.85f};
  Vec3 angles{15, -3, 0};  // Added to the weapon's own.
  Vec3 scale{0.5f};
};

class LocationTransformSetup final : public CameraPlacement {
 public:
  std::map<LocationId, PlacingTransformData> data;

 private:
  void Place(SceneObject& weapon, LocationId location) const override;
};

class LocationScale final : public Component {
 public:
  void Construct(ExtendedUserProfile& profile);
  void Start() override;

  Ref<SceneObject> root;
  std::map<LocationId, Vec3> data;

 private:
  const LocationData* _locations = nullptr;
};

class WeaponShow : public Component {
 public:
  virtual void Show() = 0;
};

class WeaponHide : public Component {
 public:
  virtual void Hide() = 0;
};

class SimpleShow final : public WeaponShow {
 public:
  void Show() override { view->SetActive(true); }

  Ref<SceneObject> view;
};

class SimpleHide final : public WeaponHide {
 public:
  void Hide() override { view->SetActive(false); }

  Ref<SceneObject> view;
};

// Shows the weapon only while the finger holds.
class VisibleOnHold final : public Component {
 public:
  void Validate() override;
  void Construct(IInputHoldService& holds) { _holds = &holds; }
  void Start() override;

  Ref<WeaponHide> weaponHide;
  Ref<WeaponShow> weaponShow;

 private:
  IInputHoldService* _holds = nullptr;
};

}  // namespace smithereens
