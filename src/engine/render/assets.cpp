#include "engine/render/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetsFolder() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programs / "assets";
  const fs::path installed = programs.parent_path() / "share/smithereens";
  return !fs::is_directory(beside) && fs::is_directory(installed) ? installed : beside;
}

}  // namespace

Assets::Assets() : Assets(FindAssetsFolder()) {}

fs::path Assets::PathOf(std::string_view name) const {
  const fs::path relative(name);
  if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) {
    throw Error("Asset outside the assets folder: {}", name);
  }
  fs::path path = _folder / relative;
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) throw Error("Missing asset: {}", path.string());
  // A link may lead anywhere; what it leads to must still be ours.
  const fs::path target = fs::canonical(path, ignored);
  const fs::path folder = fs::canonical(_folder, ignored);
  if (std::ranges::mismatch(folder, target).in1 != folder.end()) {
    throw Error("Asset outside the assets folder: {}", name);
  }
  return path;
}

std::string Assets::ReadText(std::string_view name) const {
  const fs::path path = PathOf(name);
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("Cannot read asset: {}", path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Image Assets::LoadImage(const Sprite& sprite, IVec2 size) const {
  if (!sprite.Name().ends_with(".svg")) return Image::Load(PathOf(sprite.Name()));
  const std::string svg = ReadText(sprite.Name());
  try {
    return Image::FromSvg(svg, size);
  } catch (const Error& error) {
    throw Error("{}: {}", sprite.Name(), error.what());
  }
}

}  // namespace smithereens
