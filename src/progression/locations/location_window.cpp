/*
 * Shows an earned location's picture and name, plays the background fill, and selects the location
 * once the fill completes.
 */
#include "progression/locations/location_window.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "progression/locations/location_info_provider.h"
#include "progression/locations/location_manager.h"

namespace smithereens {

void LocationWindowView::SetLocation(const LocationConfig& location) {
  locationIcon->skin = location.LocationPicture();
  locationName->SetText(location.Name());
}

Tween LocationWindowView::PlayFillAnimation() {
  constexpr float kItemFade = 0.2f;  // Seconds.
  Sequence fill(*this);
  for (const Ref<ImageGraphic>& item : backgroundItems) {
    // Every item is made transparent while the sequence is being built, so none shows before its
    // turn. Five items take 5 × 0.2 = 1 second.
    item->SetAlpha(0);
    fill.Append(FadeTo(*item, 1, kItemFade));
  }
  return fill;
}

void LocationWindow::Construct(ILocationInfoProvider& info, ILocationManager& locations) {
  _info = &info;
  _locations = &locations;
}

Task<> LocationWindow::Show(LocationWindowData data) {
  view->SetLocation(_info->GetInfo(data.Id));
  // The data is captured by value because the callback runs after this call's parameter is gone.
  view->PlayFillAnimation().OnComplete([this, data] { _locations->Select(data.Id); });
  return Show();
}

}  // namespace smithereens
