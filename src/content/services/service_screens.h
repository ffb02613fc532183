#pragma once

namespace smithereens {

class SceneObject;

// The templates of the application's services. Each makes `root` a canvas.
void BuildConsentWindow(SceneObject& root);        // With a GdprWindow.
void BuildInterstitialWarning(SceneObject& root);  // With an InterstitialProvider.
void BuildDebugPanel(SceneObject& root);           // With a CheatMenuController.

// The two HouseAdLooks.
void BuildHouseAdCard(SceneObject& root);
void BuildMediationDebugger(SceneObject& root);

}  // namespace smithereens
