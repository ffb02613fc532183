#pragma once

#include "engine/scene/component.h"

namespace smithereens {

class Button;
class LinkedText;
struct GdprModuleConfig;

// Asks for consent. It starts hidden, and can only be accepted.
class GdprWindow final : public Component {
 public:
  void Construct(const GdprModuleConfig& cfg) { _cfg = &cfg; }
  void OnCreate() override { Hide(); }

  void Show(Callback<> onAccepted);
  void Hide();

  Ref<Button> acceptButton;
  Ref<LinkedText> termOfServiceText;
  Ref<LinkedText> privacyPolicyText;

 private:
  const GdprModuleConfig* _cfg = nullptr;
  Subscription _accept;
};

}  // namespace smithereens
