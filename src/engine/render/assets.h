#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/type_id.h"
#include "engine/geometry/mesh.h"
#include "engine/render/texture.h"

namespace smithereens {

// The files shipped with the game, and what is generated once a run. A system of the world.
// Names are relative to the assets folder; asking for one that is missing, or that leads out of the
// folder (through "..", an absolute name or a link), throws, naming it. A file is read as a
// record is: anything but a regular file at its name, a link included, and a file larger than its
// kind may be, is refused before a byte is read.
class Assets {
 public:
  // Finds "assets" beside the executable, or else "../share/smithereens" from there.
  Assets();
  explicit Assets(std::filesystem::path folder) : _folder(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return _folder; }
  std::filesystem::path PathOf(std::string_view name) const;
  std::string ReadText(std::string_view name) const;

  // The most bytes that the asset may hold, by the kind that its name ends in.
  static std::uintmax_t LimitOf(std::string_view name);

  // An SVG is drawn to fit `size` (see Image::FromSvg); other pictures come at their own size.
  Image LoadImage(const Sprite& sprite, IVec2 size = {}) const;

  // What `make` returned the first time that this key was asked for with that type.
  template <class Make, class T = std::invoke_result_t<Make>>
  std::shared_ptr<const T> Cached(std::string_view key, Make&& make) {
    Shelf& shelf = _shelves[TypeOf<T>()];
    auto kept = shelf.find(key);
    if (kept == shelf.end()) kept = shelf.emplace(key, std::make_shared<const T>(make())).first;
    return std::static_pointer_cast<const T>(kept->second);
  }

  // Scenery has to come from here for its baked light to outlast a reload.
  SharedMesh CachedMesh(std::string_view key, const std::function<Mesh()>& make) {
    return Cached(key, make);
  }

 private:
  using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

  std::filesystem::path _folder;
  std::map<TypeId, Shelf> _shelves;
};

}  // namespace smithereens
