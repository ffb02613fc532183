/*
 * Keeps the scene's list of drawables in step with what is enabled, leaving out those beneath a
 * DrawsDescendants; the `_listed` flag stops repeated calls from listing one twice.
 */
#include "engine/render/drawable.h"

#include "engine/scene/world.h"

namespace smithereens {

void Drawable::OnEnable() { SetListed(!Object().FindInParents<DrawsDescendants>()); }

void Drawable::OnParentChanged() { Drawable::OnEnable(); }

void Drawable::OnDisable() { SetListed(false); }

void Drawable::SetListed(bool listed) {
  if (listed == _listed) return;
  _listed = listed;
  auto& drawables = GetWorld().System<RenderScene>().drawables;
  if (listed) {
    drawables.push_back(this);
  } else {
    std::erase(drawables, this);
  }
}

}  // namespace smithereens
