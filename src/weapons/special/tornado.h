#pragma once

#include <vector>

#include "core/flow/late_injection.h"
#include "weapons/contacts/contact_actions.h"

// A whirlwind that lasts from a press to its release, and carries whatever it catches.
namespace smithereens {

class AttachableToTornado;
class IDiFactory;
class IInputService;
class ILevelInfoProvider;
class WorldInput;

// What one tornado carries.
class TornadoAttach final : public Component {
 public:
  void OnCreate() override { _attachable.reserve(5); }

  // Does nothing for what it carries already, nor once the tornado has been disposed of.
  void Attach(AttachableToTornado& item);

  // In the order in which they were caught.
  void DetachAll();

  Ref<SceneObject> anchor;

 private:
  std::vector<Ref<AttachableToTornado>> _attachable;
};

class TornadoRoot final : public Component {
 public:
  void Dispose();

  Ref<TornadoAttach> attach;
};

class AttachToTornadoAfterTriggerEnter final : public LateInjectable<DoAfterTriggerEnter> {
 public:
  Ref<TornadoAttach> attach;

 private:
  void AfterTriggerEnter(Collider& other) override;
};

// Keeps at most one tornado.
class TornadoFactory final : public Component {
 public:
  void Construct(IDiFactory& factory) { _factory = &factory; }

  TornadoRoot& CreateTornado();
  void DisposeTornado();

  Template tornado;  // With a TornadoRoot at its root.

 private:
  IDiFactory* _factory = nullptr;
  Ref<TornadoRoot> _currentRoot;
};

class DoTornadoWhileHold final : public LateInjectable<> {
 public:
  void Construct(IInputService& input) { _input = &input; }
  void Start() override;
  void OnDestroy() override;

  Ref<TornadoFactory> factory;

 private:
  IInputService* _input = nullptr;
};

// Moves its target sideways with the finger, within the level's border.
class TornadoInput final : public LateInjectable<> {
 public:
  void Construct(IInputService& input, WorldInput& worldInput, ILevelInfoProvider& level);
  void Start() override;

  Ref<SceneObject> target;

 private:
  void Steer(Vec2 finger);

  IInputService* _input = nullptr;
  WorldInput* _worldInput = nullptr;
  ILevelInfoProvider* _level = nullptr;
};

}  // namespace smithereens
