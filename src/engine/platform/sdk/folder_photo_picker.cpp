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
  grid.Listen(_overlay.OnFileDropped, [this](const auto& file) { Pick(file); });
  grid.Fill(ListPhotos(), _thumbnails);
}

std::vector<FileEntry> FolderPhotoPicker::ListPhotos() const {
  std::vector<FileEntry> photos;
  try {
    photos = _files.List(_folders.pictures);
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
  if (!IsNamedLikeAPhoto(file)) return;
  _picked = file;
  _overlay.Close();
}

void FolderPhotoPicker::Report() {
  _thumbnails.Forget();
  const auto picked = std::exchange(_picked, std::nullopt);
  picked ? Completed(*picked) : Failed("Cancelled");
}

}  // namespace smithereens
