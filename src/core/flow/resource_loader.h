#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace smithereens {

// Finds the templates packed with the game.
class IResourceLoader {
 public:
  virtual ~IResourceLoader() = default;

  // Null when nothing is at that path.
  virtual const Template* Load(std::string_view path) const = 0;

  // Throws, naming the path, when nothing is there.
  const Template& Require(std::string_view path) const;
};

class ResourceLoader final : public IResourceLoader {
 public:
  explicit ResourceLoader(World& world) : _world(world) {}

  const Template* Load(std::string_view path) const override;

 private:
  World& _world;
};

}  // namespace smithereens
