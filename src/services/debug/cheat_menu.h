#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class IAdMediationSdk;

// One entry of the debug menu.
struct GameMenuCheatItem {
  std::string MenuItem;  // Its path, with "/" between the levels.
  std::function<void()> Method;
};

// What the debug menu offers. An entry only raises its event.
class CheatMenu {
 public:
  std::vector<GameMenuCheatItem> Entries() const;

  Event<> OnTest;
  Event<> OnShowMediationDebugger;
};

// Answers the debug menu's entries.
class CheatController final : public Owner, public IInitializable {
 public:
  CheatController(CheatMenu& menu, IAdMediationSdk& adSdk) : _menu(menu), _adSdk(adSdk) {}

  void Initialize() override;

 private:
  static void CheatMenuOnTestListener();
  void ShowMediationDebugger();

  CheatMenu& _menu;
  IAdMediationSdk& _adSdk;
};

}  // namespace smithereens
