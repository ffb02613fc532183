/*
 * Lists the debug menu's entries and answers them: choosing one runs a lambda that raises an
 * event, and the handlers attached in Initialize do the work.
 */
#include "services/debug/cheat_menu.h"

#include "engine/base/log.h"
#include "engine/platform/sdk/ad_mediation_sdk.h"

namespace smithereens {

std::vector<GameMenuCheatItem> CheatMenu::Entries() const {
  // The lambdas hold this menu's address, so it has to outlive the copies of the list.
  return {
      {"Menu/Test", [this] { OnTest(); }},
      {"Menu/MediationDebugger", [this] { OnShowMediationDebugger(); }},
  };
}

void CheatController::Initialize() {
  Listen(_menu.OnTest, CheatMenuOnTestListener);
  Listen(_menu.OnShowMediationDebugger, [this] { ShowMediationDebugger(); });
}

void CheatController::CheatMenuOnTestListener() { LogInfo("Test button cheat Listener!!!"); }

void CheatController::ShowMediationDebugger() { _adSdk.ShowMediationDebugger(); }

}  // namespace smithereens
