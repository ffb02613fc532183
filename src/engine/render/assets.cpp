#include "engine/render/assets.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/render/image.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetsFolder() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programs / "assets";
  const fs::path installed = programs.parent_path() / "share/smithereens";
  return !fs::is_directory(beside) && fs::is_directory(installed) ? installed : beside;
}

// The most that a file of each kind may hold: well above what the game ships, and far below what
// would swell the memory. What is not named here, such as a configuration, a shader, a legal
// document or the manifest, is text of a few kilobytes.
constexpr std::uintmax_t kTextBytes = 1 << 20;
constexpr struct {
  std::string_view extension;
  std::uintmax_t limit;
} kLimits[] = {{".ttf", 16 << 20},
               {".svg", 4 << 20},
               {".png", Image::kMaxFileBytes},
               {".jpg", Image::kMaxFileBytes},
               {".jpeg", Image::kMaxFileBytes},
               {".webp", Image::kMaxFileBytes}};

}  // namespace

Assets::Assets() : Assets(FindAssetsFolder()) {}

fs::path Assets::PathOf(std::string_view name) const {
  const fs::path relative(name);
  if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) {
    throw Error("Asset outside the assets folder: {}", name);
  }
  fs::path path = _folder / relative;
  std::error_code ignored;
  if (!fs::exists(fs::symlink_status(path, ignored))) {
    throw Error("Missing asset: {}", path.string());
  }
  // A folder on the way may be a link, which may lead anywhere; where it leads must still be ours.
  const fs::path target = fs::canonical(path, ignored);
  const fs::path folder = fs::canonical(_folder, ignored);
  if (std::ranges::mismatch(folder, target).in1 != folder.end()) {
    throw Error("Asset outside the assets folder: {}", name);
  }
  return path;
}

std::string Assets::ReadText(std::string_view name) const {
  return ReadFile(PathOf(name), LimitOf(name));
}

std::uintmax_t Assets::LimitOf(std::string_view name) {
  const auto kind = std::ranges::find_if(
      kLimits, [&](const auto& limit) { return name.ends_with(limit.extension); });
  return kind == std::end(kLimits) ? kTextBytes : kind->limit;
}

Image Assets::LoadImage(const Sprite& sprite, IVec2 size) const {
  std::string bytes = ReadText(sprite.Name());
  try {
    return sprite.Name().ends_with(".svg") ? Image::FromSvg(bytes, size)
                                           : Image::Decode(std::move(bytes));
  } catch (const Error& error) {
    throw Error("{}: {}", (_folder / sprite.Name()).string(), error.what());
  }
}

}  // namespace smithereens
