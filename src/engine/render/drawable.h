#pragma once

#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace smithereens {

// Takes what drawables show, for one camera or one canvas. Nothing handed over is kept.
class DrawSink {
 public:
  virtual void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material,
                       Color tint) = 0;

  // The shadow on the floor of a ball of radius 1, carried into the world by `toWorld`.
  virtual void AddShadow(const Mat4& /*toWorld*/, float /*opacity*/) {}

  // How the viewer is turned, for flat things that face it. It looks along its +Z.
  virtual Quat ViewRotation() const { return {}; }

 protected:
  ~DrawSink() = default;
};

// Marks a component, such as a canvas, that draws the drawables beneath it in place of the cameras.
class DrawsDescendants {
 public:
  virtual ~DrawsDescendants() = default;
};

// A component that is seen while active and enabled, by the cameras that draw its object's layer.
// Drawables only describe themselves, so they need no GL context.
class Drawable : public Component {
 public:
  virtual void Draw(DrawSink& sink) const = 0;

  void OnEnable() override;
  void OnParentChanged() override;
  void OnDisable() override;

 private:
  void SetListed(bool listed);

  bool _listed = false;
};

class Environment;

// What the cameras have to draw, in the order it appeared. A system of the world.
struct RenderScene {
  std::vector<const Drawable*> drawables;
  Ref<Environment> environment;
};

}  // namespace smithereens
