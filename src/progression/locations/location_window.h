/*
 * Declares the window that presents a new location, together with the view that holds its scene
 * parts. The window gets the location's id through its data, looks up the details and hands them
 * to the view. Construct must come before Show with data, which uses both services.
 */
#pragma once

#include <vector>

#include "core/windows/fading_window.h"
#include "engine/tween/tween.h"
#include "progression/locations/location_id.h"

namespace smithereens {

class CanvasGroup;
class ILocationInfoProvider;
class ILocationManager;
class ImageGraphic;
class TextGraphic;
struct LocationConfig;

struct LocationWindowData {
  LocationId Id;
};

class LocationWindowView final : public Component {
 public:
  void SetLocation(const LocationConfig& location);

  // Fades the background's items in, one after another.
  Tween PlayFillAnimation();

  Ref<CanvasGroup> windowGroup;
  Ref<ImageGraphic> locationIcon;
  Ref<TextGraphic> locationName;
  // Their order here is the order in which they fade in.
  std::vector<Ref<ImageGraphic>> backgroundItems;
};

// Announces a location that has just been earned, and then goes there.
class LocationWindow final : public FadingWindow, public IDataWindow<LocationWindowData> {
 public:
  void Construct(ILocationInfoProvider& info, ILocationManager& locations);

  using FadingWindow::Show;
  // Ends by calling the inherited Show without arguments, which this overload would hide but for
  // the using-declaration.
  Task<> Show(LocationWindowData data) override;

  Ref<LocationWindowView> view;

 private:
  // Reads through the view, so the view must be assigned before the base class asks for the group.
  CanvasGroup& WindowGroup() const override { return *view->windowGroup; }

  ILocationInfoProvider* _info = nullptr;
  ILocationManager* _locations = nullptr;
};

}  // namespace smithereens
