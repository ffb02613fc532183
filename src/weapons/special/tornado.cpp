/*
 * Runs a whirlwind for as long as a finger is down. A press makes the factory instantiate one,
 * bodies that enter its trigger are attached to its anchor, and the release lets them go before
 * the object is destroyed. Steering listens to the same finger separately and moves its target
 * along x.
 */
#include "weapons/special/tornado.h"

#include <algorithm>
#include <utility>

#include "core/flow/di_factory.h"
#include "progression/levels/level_info_provider.h"
#include "weapons/input/gestures.h"
#include "weapons/special/attachable.h"

namespace smithereens {
namespace {

constexpr float kDistanceFromCamera = 10;

}  // namespace

void TornadoAttach::Attach(AttachableToTornado& item) {
  const auto isItem = [&item](const auto& carried) { return carried.Get() == &item; };
  // A body with several colliders can enter more than once, and a trigger can still report after
  // the tornado was disposed of. Without these checks an item would be held twice, or caught after
  // the others were let go.
  if (Object().IsBeingDestroyed() || std::ranges::any_of(_attachable, isItem)) return;
  _attachable.emplace_back(item);
  item.Attach(*anchor);
}

void TornadoAttach::DetachAll() {
  // The list is emptied before the loop, so a call made from within a Detach finds nothing left to
  // do. An item destroyed while carried leaves an empty Ref and is skipped.
  for (const auto& item : std::exchange(_attachable, {})) {
    if (item) item->Detach();
  }
}

void TornadoRoot::Dispose() {
  // Items must leave the anchor first, while it still exists.
  attach->DetachAll();
  Object().Destroy();
}

void AttachToTornadoAfterTriggerEnter::AfterTriggerEnter(Collider& other) {
  const Rigidbody* body = other.AttachedRigidbody();
  auto* item = body ? body->Object().FindInChildren<AttachableToTornado>() : nullptr;
  if (item) attach->Attach(*item);
}

TornadoRoot& TornadoFactory::CreateTornado() {
  // A second press without a release replaces the tornado rather than leaving one that nothing
  // refers to.
  DisposeTornado();
  _currentRoot = _factory->Instantiate<TornadoRoot>(tornado);
  return *_currentRoot;
}

void TornadoFactory::DisposeTornado() {
  if (const Ref<TornadoRoot> root = std::exchange(_currentRoot, {})) root->Dispose();
}

void DoTornadoWhileHold::Start() {
  Listen(_input->OnFingerDown, [this](Vec2) { factory->CreateTornado(); });
  Listen(_input->OnFingerUp, [this](Vec2) { factory->DisposeTornado(); });
}

void DoTornadoWhileHold::OnDestroy() {
  // The factory may be destroyed before this component when a scene is torn down.
  if (factory) factory->DisposeTornado();
}

void TornadoInput::Construct(IInputService& input, WorldInput& worldInput,
                             ILevelInfoProvider& level) {
  _input = &input;
  _worldInput = &worldInput;
  _level = &level;
}

// The press counts too, so that a new tornado can rise under the finger.
void TornadoInput::Start() {
  Listen(_input->OnFingerDown, [this](Vec2 finger) { Steer(finger); });
  Listen(_input->OnFingerHold, [this](Vec2 finger) { Steer(finger); });
}

void TornadoInput::Steer(Vec2 finger) {
  const LevelBorder& border = _level->Info().Border();
  const float x = _worldInput->GetWorldPosition(kDistanceFromCamera, finger).x;
  Vec3 position = target->LocalPosition();
  position.x = std::clamp(x, border.XMin(), border.XMax());
  target->SetLocalPosition(position);
}

}  // namespace smithereens
