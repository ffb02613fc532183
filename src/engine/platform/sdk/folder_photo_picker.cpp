#include "engine/platform/sdk/folder_photo_picker.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/host/modal_overlay.h"
#include "engine/platform/storage/folders.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace smithereens {
namespace {

bool IsNamedLikeAPhoto(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  for (char& letter : extension) letter = std::tolower(static_cast<unsigned char>(letter));
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".webp";
}

// The picker sets the title it is given in capitals, as the game's own screens set theirs.
std::string InCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& letter : capitals) letter = std::toupper(static_cast<unsigned char>(letter));
  return capitals;
}

}  // namespace

void FolderPhotoPicker::Show(std::string_view title) {
  if (_overlay.IsOpen()) return Failed("The screen is busy");

  World& screen = _overlay.Open({*this, [this] { Report(); }});
  auto& grid = screen.Instantiate(_look.screen).Get<PhotoGrid>();
  grid.title->SetText(InCapitals(title));
  grid.Listen(grid.closeButton->OnClick, [this] { _overlay.Close(); });
  grid.Listen(grid.OnPick, [this](const auto& file) { Pick(file); });
  grid.Listen(_overlay.OnFileDropped, [&grid](const auto& file) { grid.Drop(file); });
  // A listing that a picker closed before it came is still the one to wait for, so that a share
  // that never answers holds up one worker thread at most.
  if (!_listing || _listing->IsDone()) {
    _listing = _scheduler.Start<std::vector<FileEntry>>(
        [&files = _files, folder = _folders.pictures] { return ListPhotos(files, folder); });
  }
  grid.Fill(*_listing, _thumbnails);
}

// On a worker thread, through the platform's files, which last as long as the game does.
std::vector<FileEntry> FolderPhotoPicker::ListPhotos(FileSystem& files,
                                                     const std::filesystem::path& folder) {
  std::vector<FileEntry> photos;
  try {
    photos = files.List(folder);
  } catch (const Error& error) {
    LogWarning("{}", error.what());
  }
  std::erase_if(photos, [](const FileEntry& entry) {
    return entry.isFolder || !IsNamedLikeAPhoto(entry.path);
  });
  std::ranges::stable_sort(photos, std::greater(), &FileEntry::modified);
  return photos;
}

void FolderPhotoPicker::Pick(const std::filesystem::path& file) {
  _picked = file;
  _overlay.Close();
}

void FolderPhotoPicker::Report() {
  _thumbnails.Forget();
  const auto picked = std::exchange(_picked, std::nullopt);
  picked ? Completed(*picked) : Failed("Cancelled");
}

}  // namespace smithereens
