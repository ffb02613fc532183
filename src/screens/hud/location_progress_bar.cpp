/*
 * Shows the current location, the next one and the progress between them. Start subscribes to the
 * location services and sets the first state; after that, progress changes move the fill alone,
 * while an unlock or a full bar goes through MoveOn. MoveOn either redraws the bar for the next
 * pair or fades it out when no locked location is left in the order.
 */
#include "screens/hud/location_progress_bar.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "progression/locations/location_info_provider.h"
#include "progression/locations/location_manager.h"
#include "progression/locations/location_progress.h"
#include "progression/locations/location_window.h"

namespace smithereens {
namespace {

constexpr float kFadeOut = 0.35f;  // Seconds.

}  // namespace

void LocationProgressBar::Construct(ILocationManager& locationManager,
                                    ILocationProgress& locationProgress,
                                    ILocationInfoProvider& locationInfo,
                                    IWindowService& windowService) {
  _locationManager = &locationManager;
  _locationProgress = &locationProgress;
  _locationInfo = &locationInfo;
  _windowService = &windowService;
}

void LocationProgressBar::Start() {
  Listen(_locationManager->OnUnlock, [this](LocationId) { MoveOn(); });
  Listen(_locationProgress->OnProgressChange, [this](LocationId, float progress) {
    // Once nothing is left to unlock, the bar is hidden or fading, and its fill is left as it is.
    if (_locationProgress->HasLockedLocationInOrder()) view->progressFill->fillAmount = progress;
  });
  Listen(_locationProgress->OnLocationProgressFull, [this](LocationId id) {
    // The bar moves on first, so it is already up to date when the window for the earned location
    // opens.
    MoveOn();
    Spawn(_windowService->Show<LocationWindow>(LocationWindowData{id}));
  });

  if (_locationProgress->HasLockedLocationInOrder()) {
    Refresh();
  } else {
    // Hidden at once, without the fade that MoveOn uses, so the bar doesn't flash up at the start
    // of the scene.
    view->group->alpha = 0;
  }
}

// Call it only while a locked location is left, as Start and MoveOn check, because it asks for the
// next location.
void LocationProgressBar::Refresh() {
  const auto pictureOf = [this](LocationId id) {
    return _locationInfo->GetInfo(id).locationPicture;
  };
  view->currentLocation->skin = pictureOf(_locationManager->CurrentLocation());
  view->nextLocation->skin = pictureOf(_locationProgress->NextLocation());
  view->progressFill->fillAmount = _locationProgress->GetProgress();
}

void LocationProgressBar::MoveOn() {
  if (_locationProgress->HasLockedLocationInOrder()) {
    Refresh();
  } else {
    FadeTo(*view->group, 0, kFadeOut).Link(*this);
  }
}

}  // namespace smithereens
