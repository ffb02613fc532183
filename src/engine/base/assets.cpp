/*
 * Works out once where the assets lie, from the running program's own location, and checks that a
 * requested one exists.
 */
#include "engine/base/assets.h"

#include "engine/base/error.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programFolder / "assets";
  const fs::path installed = programFolder.parent_path() / "share/smithereens/assets";
  // The installed folder serves only when nothing lies beside the program. With neither, the path
  // beside it stays for errors to name.
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

}  // namespace

const fs::path& AssetFolder() {
  static const fs::path folder = FindAssetFolder();
  return folder;
}

fs::path AssetPath(std::string_view name) {
  fs::path path = AssetFolder() / name;
  if (!fs::exists(path)) throw Error("The asset {} is missing", path.string());
  return path;
}

}  // namespace smithereens
