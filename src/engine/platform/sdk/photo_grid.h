#pragma once

#include <vector>

#include "engine/base/workers.h"
#include "engine/platform/storage/file_system.h"
#include "engine/scene/component.h"

namespace smithereens {

class Button;
class RawImage;
class ScrollView;
class TextGraphic;
class Thumbnails;

// A scrolling grid of any number of photos. The cells that leave the view come back at its other
// end, each named after the file it shows. The photos are listed on a worker thread, since the
// folder may be on a share that answers late or never; meanwhile the grid says that it is looking.
class PhotoGrid final : public Component {
 public:
  using Listing = Work<std::vector<FileEntry>>;

  struct Cell {
    Ref<Button> button;  // Its object is the cell, anchored to the content's top left.
    Ref<RawImage> picture;
    Ref<SceneObject> unreadableMark;
  };

  // Fills once the listing is done, and waits for nothing if the grid goes first. `thumbnails` must
  // outlive the grid.
  void Fill(Listing listing, Thumbnails& thumbnails);
  void LateUpdate() override;

  // Picks the file once a worker thread has read it as a photo, or tells the player that it is
  // none; a file dropped meanwhile takes its place.
  void Drop(std::filesystem::path file);

  Event<const std::filesystem::path&> OnPick;

  Ref<TextGraphic> title;
  Ref<Button> closeButton;
  Ref<SceneObject> lookingNote;
  Ref<SceneObject> emptyNote;
  Ref<SceneObject> hint;
  Ref<SceneObject> unreadableNote;  // In place of the hint, for a dropped file that is no photo.
  Ref<ScrollView> list;
  std::vector<Cell> cells;  // Enough whole rows to cover the view wherever it stands.
  int columns = 3;
  Vec2 pitch;        // From one cell to the next, gap included.
  float margin = 0;  // Around all of them.

 private:
  struct Shown {
    int photo = -1;
    bool hasThumbnail = false;
  };

  Task<> Show(Listing listing);
  Task<> Check(std::filesystem::path file);
  void Place(const Cell& cell, int photo);
  void ShowThumbnail(const Cell& cell, Shown& shown);

  std::vector<FileEntry> _photos;
  std::vector<Shown> _shown;  // For each cell.
  Thumbnails* _thumbnails = nullptr;
  TaskHandle _checking;
};

}  // namespace smithereens
