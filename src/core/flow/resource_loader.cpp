/*
 * Looks templates up by path in the world's template library; Require turns the null of a failed
 * Load into an error.
 */
#include "core/flow/resource_loader.h"

#include "engine/base/error.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"

namespace smithereens {

const Template& IResourceLoader::Require(std::string_view path) const {
  if (const Template* found = Load(path)) return *found;
  throw Error("Not found resource : {}", path);
}

const Template* ResourceLoader::Load(std::string_view path) const {
  return _world.System<TemplateLibrary>().Find(path);
}

}  // namespace smithereens
