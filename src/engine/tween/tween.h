#pragma once

#include <functional>
#include <memory>

#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace smithereens {

struct Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kEndless = -1;

// A handle to an animation that the world plays from its next tween update on, and drops when it
// ends or its owner has gone. Everything may be called on an empty or ended handle. tweens.h makes
// the usual ones.
class Tween {
 public:
  Tween() = default;

  // `begin` runs once, when the tween first starts. `apply` then gets the eased share, at last
  // exactly 1.
  Tween(World& world, const Tracked& owner, float duration, std::function<void()> begin,
        std::function<void(float)> apply);

  // Out-quad unless set. A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;

  // Seconds before its first cycle.
  Tween SetDelay(float seconds) const;

  // The number of cycles, or kEndless. Set it before adding the tween to a sequence.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  // Advances with the physics steps, not the frames.
  Tween InPhysicsSteps() const;

  // Also ends when `other` has gone.
  Tween Link(const Tracked& other) const;

  // Each replaces the earlier callback. A killed tween does not complete.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  // Neither completed nor killed.
  bool IsActive() const;

  // Jumps to the end, firing every callback on the way. An endless one ends with its current cycle.
  void Complete() const;

  // Stops where it is.
  void Kill() const;

  // Done once the tween has completed or been killed.
  Task<> Finished() const;

 protected:
  friend class Sequence;

  template <class Change>
  Tween Edit(Change change) const;

  std::weak_ptr<Timeline> _timeline;
};

// Tweens, waits and callbacks, one after another. A tween added to it is played by it alone, and is
// skipped if its own owner has gone.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence(World& world, const Tracked& owner);
  explicit Sequence(const Component& owner) : Sequence(owner.GetWorld(), owner) {}

  // After everything so far.
  Sequence Append(const Tween& tween) const;

  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;

  Sequence Wait(float seconds) const;
  Sequence Call(std::function<void()> callback) const;

 private:
  Sequence Add(const Tween& tween, bool afterTheRest) const;
};

}  // namespace smithereens
