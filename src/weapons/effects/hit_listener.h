#pragma once

#include "engine/base/event.h"

namespace smithereens {

// The number of hits that the puppet has taken in this scene.
class IPuppetHitListener {
 public:
  virtual ~IPuppetHitListener() = default;

  virtual int Count() const = 0;

  Event<int> OnPuppetHit;  // With the new count.
};

// The weapons' side of the hit counter. The count saturates, and every call raises OnPuppetHit.
class IExtendedPuppetHitListener {
 public:
  virtual ~IExtendedPuppetHitListener() = default;

  virtual void SetCount(int value) = 0;
  virtual void AddCount(int value) = 0;
};

}  // namespace smithereens
