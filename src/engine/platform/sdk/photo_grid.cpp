/*
 * Shows any number of photos through a fixed set of recycled cells. Fill resets the notes and
 * cells and starts Show, which waits for the listing, sizes the content and wires the clicks.
 * LateUpdate then hands photos to cells by scroll position and asks again every frame for
 * thumbnails still missing. Drop runs apart from this through Check, and both paths end in OnPick.
 */
#include "engine/platform/sdk/photo_grid.h"

#include "engine/platform/sdk/thumbnails.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

void PhotoGrid::Fill(Listing listing, Thumbnails& thumbnails) {
  _thumbnails = &thumbnails;
  _shown.assign(cells.size(), {});
  lookingNote->SetActive(true);
  emptyNote->SetActive(false);
  hint->SetActive(true);
  unreadableNote->SetActive(false);
  list->Object().SetActive(false);
  for (const Cell& cell : cells) cell.button->Object().SetActive(false);
  StartRoutine(Show(std::move(listing)));
}

void PhotoGrid::Drop(std::filesystem::path file) {
  _checking.Stop();
  _checking = StartRoutine(Check(std::move(file)));
}

Task<> PhotoGrid::Show(Listing listing) {
  co_await GetWorld().GetScheduler().Finished(listing);
  _photos = listing.Result();
  lookingNote->SetActive(false);
  emptyNote->SetActive(_photos.empty());
  list->Object().SetActive(!_photos.empty());

  // Rounds up, so that a part-filled last row counts: 7 photos in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const auto rows = (std::ssize(_photos) + columns - 1) / columns;
  list->content->SetSizeDelta({0, static_cast<float>(rows) * pitch.y + 2 * margin});
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i].button->Object().SetActive(i < _photos.size());
    // Looks the photo up at the moment of the click, because scrolling gives the cell other
    // photos.
    Listen(cells[i].button->OnClick, [this, i] { OnPick(_photos[_shown[i].photo].path); });
  }
  LateUpdate();
}

Task<> PhotoGrid::Check(std::filesystem::path file) {
  // Read as a thumbnail is, and so kept for the next time that the grid shows it.
  std::optional<Texture> photo;
  while (!(photo = _thumbnails->Find(file))) co_await NextFrame();
  if (*photo) co_return OnPick(file);
  hint->SetActive(false);
  unreadableNote->SetActive(true);
}

void PhotoGrid::LateUpdate() {
  const int firstRow = static_cast<int>((list->content->AnchoredPosition().y - margin) / pitch.y);
  const int first = std::max(firstRow, 0) * columns;
  const int end = static_cast<int>(std::min(first + cells.size(), _photos.size()));
  for (int photo = first; photo < end; ++photo) {
    // A run of cells.size() photos maps to distinct slots, so a photo keeps its cell while in
    // range. With 12 cells in 3 columns, scrolling down one row gives slots 0 to 2 to photos 12 to
    // 14 and leaves the rest alone.
    const std::size_t slot = photo % cells.size();
    if (_shown[slot].photo != photo) {
      _shown[slot] = {photo};
      Place(cells[slot], photo);
    }
    if (!_shown[slot].hasThumbnail) ShowThumbnail(cells[slot], _shown[slot]);
  }
}

void PhotoGrid::Place(const Cell& cell, int photo) {
  const Vec2 fromTopLeft = margin + (Vec2(photo % columns, photo / columns) + 0.5f) * pitch;
  SceneObject& object = cell.button->Object();
  object.SetName(_photos[photo].path.filename());
  object.Get<RectTransform>().SetAnchoredPosition({fromTopLeft.x, -fromTopLeft.y});
  cell.picture->texture = {};
  cell.unreadableMark->SetActive(false);
}

void PhotoGrid::ShowThumbnail(const Cell& cell, Shown& shown) {
  const std::optional<Texture> thumbnail = _thumbnails->Find(_photos[shown.photo].path);
  // An empty optional means not ready yet; an empty texture means unreadable, which also ends the
  // asking.
  if (!thumbnail) return;
  shown.hasThumbnail = true;
  cell.picture->texture = *thumbnail;
  cell.unreadableMark->SetActive(!*thumbnail);
}

}  // namespace smithereens
