#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace smithereens {

// The templates packed with the game, by resource path. A system of the world.
class TemplateLibrary {
 public:
  // The instance's root is named after the path's last part unless the template names it.
  void Register(const std::string& path, Template build);

  // Null when nothing is at that path.
  const Template* Find(std::string_view path) const;

  // Throws, naming the path, when nothing is there.
  const Template& Get(std::string_view path) const;

 private:
  std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace smithereens
