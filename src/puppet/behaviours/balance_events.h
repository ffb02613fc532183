#pragma once

#include "engine/scene/component.h"

namespace smithereens {

// A notification of the rag-doll, as a component that behaviours can refer to.
class BasePuppetEvent : public Component {
 public:
  // Fires whenever `notification` is raised.
  void Connect(Event<>& notification) {
    Listen(notification, [this] { Fire(); });
  }

  void Fire() const { OnInvoke(); }

  Event<> OnInvoke;
};

class LoseBalanceEvent final : public BasePuppetEvent {};
class BalanceRestoreEvent final : public BasePuppetEvent {};
class StartGettingUpEvent final : public BasePuppetEvent {};

}  // namespace smithereens
