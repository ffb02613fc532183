#pragma once

#include <optional>

#include "engine/platform/sdk/photo_grid.h"
#include "engine/platform/sdk/photo_picker.h"
#include "engine/platform/sdk/thumbnails.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

class ModalOverlay;
struct Folders;

// The game's look for the picker. It is built in an empty world, so it brings its own canvas and
// event system, and has a PhotoGrid on its root.
struct PhotoPickerLook {
  Template screen;
};

// Stands in for a phone's gallery with the PNG, JPEG and WebP files of the user's Pictures folder,
// newest first. One that is dropped on the window meanwhile counts as picked once it reads as a
// photo. Nothing of the user's files is read on the loop's thread.
class FolderPhotoPicker final : public Owner, public IPhotoPicker {
 public:
  FolderPhotoPicker(ModalOverlay& overlay, FileSystem& files, const Folders& folders,
                    const PhotoPickerLook& look, Scheduler& scheduler)
      : _overlay(overlay),
        _files(files),
        _folders(folders),
        _look(look),
        _scheduler(scheduler),
        _thumbnails(scheduler) {}

  void Show(std::string_view title) override;

 private:
  static std::vector<FileEntry> ListPhotos(FileSystem& files, const std::filesystem::path& folder);
  void Pick(const std::filesystem::path& file);
  void Report();

  ModalOverlay& _overlay;
  FileSystem& _files;
  const Folders& _folders;
  const PhotoPickerLook& _look;
  Scheduler& _scheduler;
  std::optional<PhotoGrid::Listing> _listing;  // The latest, which may still be on its way.
  Thumbnails _thumbnails;  // Outlasts the grid, so that a picker opened again finds them.
  std::optional<std::filesystem::path> _picked;
};

}  // namespace smithereens
