/*
 * Builds a progress bar that runs between thumbnails of the current and the next location, and
 * hands its parts to the view.
 */
#include "content/screens/hud.h"
#include "screens/hud/location_progress_bar.h"

namespace smithereens {
namespace {

UiPart<ImageGraphic> AddThumbnail(UiNode bar, std::string name, float x) {
  const UiBox box{x, 252, 96, 96};
  const UiNode frame = AddImage(bar, std::move(name), box, Skins::Outlined({Palette::kWell}, 28));
  const auto picture = AddImage(frame, "Picture", box.Inset(Skins::kOutline));
  picture->fit = PictureFit::Cover;
  // Subtracting the outline's width keeps the picture's corners concentric with its frame.
  picture->cornerRadius = 28 - Skins::kOutline;
  return picture;
}

}  // namespace

void AddLocationProgressBar(UiNode widgets) {
  const UiNode bar = widgets.Child("LocationProgress", {280, 252, 480, 96, Anchor::Top});
  auto& view = bar.Add<LocationProgressBarView>();
  view.group = bar.Add<CanvasGroup>();
  // The track reaches 15 units under each thumbnail (361 against 376, 679 against 664), so no gap
  // shows.
  view.progressFill = AddBar(bar, "Track", {361, 278, 318, 44}, Palette::kConfirm);
  view.currentLocation = AddThumbnail(bar, "CurrentLocation", 280);
  view.nextLocation = AddThumbnail(bar, "NextLocation", 664);
  bar.Add<LocationProgressBar>().view = view;
}

}  // namespace smithereens
