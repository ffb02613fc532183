#pragma once

#include <vector>

#include "engine/platform/storage/file_system.h"
#include "engine/scene/component.h"

namespace smithereens {

class Button;
class RawImage;
class ScrollView;
class TextGraphic;
class Thumbnails;

// A scrolling grid of any number of photos. The cells that leave the view come back at its other
// end, each named after the file it shows.
class PhotoGrid final : public Component {
 public:
  struct Cell {
    Ref<Button> button;  // Its object is the cell, anchored to the content's top left.
    Ref<RawImage> picture;
    Ref<SceneObject> unreadableMark;
  };

  // `thumbnails` must outlive the grid.
  void Fill(std::vector<FileEntry> photos, Thumbnails& thumbnails);
  void LateUpdate() override;

  Event<const std::filesystem::path&> OnPick;

  Ref<TextGraphic> title;
  Ref<Button> closeButton;
  Ref<SceneObject> emptyNote;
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

  void Place(const Cell& cell, int photo);
  void ShowThumbnail(const Cell& cell, Shown& shown);

  std::vector<FileEntry> _photos;
  std::vector<Shown> _shown;  // For each cell.
  Thumbnails* _thumbnails = nullptr;
};

}  // namespace smithereens
