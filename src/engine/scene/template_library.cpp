/*
 * Maps resource paths to templates, wrapping each on registration so that its root gets a default
 * name.
 */
#include "engine/scene/template_library.h"

#include "engine/base/error.h"

namespace smithereens {

void TemplateLibrary::Register(const std::string& path, Template build) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
  _templates[path] = [name = path.substr(path.rfind('/') + 1),
                      build = std::move(build)](SceneObject& root) {
    root.SetName(name);
    build(root);
  };
}

const Template* TemplateLibrary::Find(std::string_view path) const {
  const auto found = _templates.find(path);
  return found == _templates.end() ? nullptr : &found->second;
}

const Template& TemplateLibrary::Get(std::string_view path) const {
  const Template* found = Find(path);
  if (!found) throw Error("No template at {}", path);
  return *found;
}

}  // namespace smithereens
