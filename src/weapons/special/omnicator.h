#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/flow/late_injection.h"
#include "progression/locations/location_id.h"
#include "screens/drawing/line_drawer.h"

// A pen that draws in the air, and sends the drawing flying when it is lifted.
namespace smithereens {

class IDiFactory;
class IInputService;
class ILocationManager;
class WorldInput;

// The line under way, in world space.
class WorldDraw final : public Component {
 public:
  void Start() override { _drawer.emplace(*renderer); }

  void Draw(Vec3 point) { _drawer->AddPosition(point); }
  void Clear() { _drawer->Clear(); }
  std::vector<Vec3> GetCoordinates() const { return _drawer->GetCoordinates(); }
  float Lenght() const { return _drawer->Lenght(); }

  Ref<LineRenderer> renderer;

 private:
  std::optional<LineDrawer> _drawer;
};

class OmnicatorFire final : public Component {
 public:
  void Construct(IDiFactory& factory) { _factory = &factory; }

  // At least one point.
  void Fire(const std::vector<Vec3>& points);

  Template ammo;               // With an OmnicatorAmmo at its root.
  Ref<SceneObject> ammoStart;  // Faces the way the drawing flies.

 private:
  IDiFactory* _factory = nullptr;
};

class OmnicatorInput final : public LateInjectable<> {
 public:
  void Construct(IInputService& input, WorldInput& worldInput);
  void Start() override;

  Ref<WorldDraw> draw;
  Ref<OmnicatorFire> fire;
  float distanceFromCamera = 0;

 private:
  void Release();

  IInputService* _input = nullptr;
  WorldInput* _worldInput = nullptr;
};

// Turns its target the way that suits the location.
class OmnicatorDirection final : public Component {
 public:
  void Construct(ILocationManager& locations) { _locations = &locations; }
  void Start() override;

  Ref<SceneObject> target;
  Vec3 defaultRotation;  // Euler angles.
  std::map<LocationId, Vec3> overrideRotation;

 private:
  ILocationManager* _locations = nullptr;
};

// Keeps its object, the pen, at the end of the line, and back at rest when there is none.
class OmnicatorPen final : public Component {
 public:
  void Start() override { _rest = Object().Position(); }
  void LateUpdate() override;

  Ref<LineRenderer> line;

 private:
  Vec3 _rest;
};

}  // namespace smithereens
