#pragma once

// The application-wide bindings of advertising, analytics, consent, vibration and the debug menu.
// These are also the one place that chooses an SDK for each of them.
namespace smithereens {

class Container;

void AnalyticsServiceInstaller(Container& container);
void GameAnalyticsInstaller(Container& container);

void AdsServiceInstaller(Container& container);

// The game's own pacing and warning, in front of the advertising module.
void AdsBootstrapInstaller(Container& container);

void GdprModuleInstaller(Container& container);
void GdprAttributionInstaller(Container& container);
void VibrationControllerInstaller(Container& container);
void CheatsInstaller(Container& container);

}  // namespace smithereens
