/*
 * Draws the world's cameras into one target with depth and samples, copies it to a plain frame,
 * and lets listeners paint over that. The scenery is drawn once, for the first camera seen, and
 * the actors for each. If the overlay covers everything, or there is no camera or nothing to draw,
 * the frame is only cleared, and a pending rehearsal may use the time. Present and ReadBack work
 * from the frame that the last Draw left.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/actor_pass.h"
#include "engine/render/passes/rehearsal.h"
#include "engine/render/passes/scenery_pass.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr int kSamples = 4;  // Or as many as the driver offers.

// `freeDepth` is how much of the depth buffer lies in front of the earlier cameras.
View ViewOf(const Camera& camera, const Environment& environment, float freeDepth) {
  const SceneObject& object = camera.Object();
  // With all of the depth free, the scene gets 0.5 to 1 and what is seen through it 0.25 to 0.5.
  // The next camera has 0.25 left, so it gets 0.125 to 0.25 and 0.0625 to 0.125.
  return {.toClip = camera.Projection() * camera.View(),
          .rotation = object.Rotation(),
          .eye = camera.orthographic ? Vec4(-object.Forward(), 0) : Vec4(object.Position(), 1),
          .layers = camera.cullingMask,
          .background = camera.background,
          .hasFloor = camera.clearsColor,
          .environment = environment,
          .depthRange = Vec2(0.5f, 1) * freeDepth,
          .seenThroughRange = Vec2(0.25f, 0.5f) * freeDepth};
}

// Null for anything else, so it serves as both the cast and the test that divides drawables
// between the two passes.
const MeshRenderer* AsScenery(const Drawable& drawable) {
  const auto* renderer = dynamic_cast<const MeshRenderer*>(&drawable);
  return renderer && renderer->isScenery ? renderer : nullptr;
}

SceneryPart PartOf(const MeshRenderer& renderer) {
  SceneryPart part{renderer.mesh, renderer.Object().LocalToWorld(), renderer.material,
                   renderer.castsShadows, renderer.receivesShadows};
  // The tint goes into the part's own material and leaves the renderer's as it was.
  part.material.color *= renderer.tint;
  return part;
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// The cameras' part of a frame.
class Renderer::Passes {
 public:
  explicit Passes(Gpu& gpu) : _gpu(gpu), _scenery(gpu), _actors(gpu) {}

  void Draw(World& world, bool isCovered) {
    // At least one pixel each way, so that a screen without area still gets a target. It comes
    // first because every path below needs `frame`.
    Resize(glm::max(world.ScreenSize(), 1));
    const RenderScene& scene = world.System<RenderScene>();
    const std::span<const Camera* const> cameras = SeenCameras(world);
    if (isCovered || cameras.empty() || scene.drawables.empty()) {
      // The count rises only while a rehearsal is pending.
      if (rehearsal && ++_blankFrames > 1) Rehearse();
      // Comes after the rehearsal, which copies its picture into the frame; the clear hides it.
      frame->Bind();
      Clear(cameras.empty() ? kBlack : cameras.front()->background);
      return;
    }
    rehearsal.reset();
    const bool hasOwnLight = scene.environment && scene.environment->IsActiveAndEnabled();
    // The views keep a reference to it, so the fallback is a member and not a temporary.
    const Environment& environment = hasOwnLight ? *scene.environment : _defaultEnvironment;
    for (float freeDepth = 1; const Camera* camera : cameras) {
      const View view = ViewOf(*camera, environment, freeDepth);
      // The pass fills the whole target, so running it again would wipe out the earlier cameras.
      if (camera == cameras.front()) DrawScenery(scene, view);
      DrawActors(scene, view);
      freeDepth = view.seenThroughRange.x;
    }
    Samples().CopyTo(*frame);
    _gpu.StartRasterising();
  }

  std::optional<RenderTarget> frame;
  std::optional<Rehearsal> rehearsal;

 private:
  void Resize(IVec2 size) {
    if (frame && frame->Size() == size) return;
    // Checked before either target is replaced, so a throw leaves the old ones in place.
    if (const int side = _gpu.Limits().targetSide; size.x > side || size.y > side) {
      throw Error("The screen of {} x {} pixels is larger than the graphics driver draws, {} x {}",
                  size.x, size.y, side, side);
    }
    frame.emplace(size);
    // Samples() makes it again at the new size.
    _samples.reset();
  }

  // Made on first use, so that a loading screen need not wait for it. Where the driver offers too
  // few samples, it is a plain target, which costs a copy more.
  const RenderTarget& Samples() {
    if (!_samples) {
      const int samples = _gpu.Limits().SamplesUpTo(kSamples);
      _samples.emplace(frame->Size(), RenderTarget::Options{.depth = true, .samples = samples});
    }
    return *_samples;
  }

  void Rehearse() {
    rehearsal->Draw(_scenery, _actors, Samples());
    Samples().CopyTo(*frame);
    // Counting from 0 with a kFrames of 3, frames 2, 3 and 4 rehearse, and the last of them ends
    // it.
    if (_blankFrames > Rehearsal::kFrames) rehearsal.reset();
  }

  // In drawing order, from the last one that clears the picture.
  std::span<const Camera* const> SeenCameras(World& world) {
    _cameras.clear();
    for (const Camera* camera : world.System<LiveCameras>().all) {
      // `upper_bound` puts a camera behind those of equal order, so equals draw in the order they
      // became live.
      _cameras.insert(std::ranges::upper_bound(_cameras, camera->order, {}, &Camera::order),
                      camera);
    }
    // If orders 0 and 1 clear and 2 does not, the span starts at 1, as 0 would be painted over. If
    // none clears, it starts at the first camera.
    std::size_t first = 0;
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
      if (_cameras[i]->clearsColor) first = i;
    }
    // Points into `_cameras`, so it holds until the next call.
    return std::span(_cameras).subspan(first);
  }

  void DrawScenery(const RenderScene& scene, const View& view) {
    for (const Drawable* drawable : scene.drawables) {
      const MeshRenderer* scenery = AsScenery(*drawable);
      if (scenery && scenery->mesh && view.layers.Contains(scenery->Object().Layer())) {
        _scenery.Add(PartOf(*scenery));
      }
    }
    // Leaves the samples bound, which DrawActors counts on: it names no target.
    _scenery.Draw(view, Samples());
    _gpu.StartRasterising();
  }

  void DrawActors(const RenderScene& scene, const View& view) {
    _batch.Begin(view);
    for (const Drawable* drawable : scene.drawables) {
      // Scenery is left out for every camera, including the later ones, for which DrawScenery does
      // not run.
      if (view.layers.Contains(drawable->Object().Layer()) && !AsScenery(*drawable)) {
        drawable->Draw(_batch);
      }
    }
    _batch.Finish();
    _actors.Draw(view, _batch);
  }

  Gpu& _gpu;
  SceneryPass _scenery;
  ActorPass _actors;
  Batch _batch;
  std::optional<RenderTarget> _samples;
  std::vector<const Camera*> _cameras;
  Environment _defaultEnvironment;
  int _blankFrames = 0;
};

// `_gpu` is declared before `_passes`, so it is made first and destroyed last, as the passes hold
// a reference to it.
Renderer::Renderer(World& world)
    : _world(world), _gpu(world.System<Assets>()), _passes(std::make_unique<Passes>(_gpu)) {}

// Defined here because the unique_ptr can delete Passes only where that class is complete.
Renderer::~Renderer() = default;

void Renderer::Draw() {
  _gpu.BeginFrame();
  bool isCovered = false;
  OnPrepareOverlay(isCovered);
  _passes->Draw(_world, isCovered);
  // Passes::Draw has set `frame` or thrown by now.
  _passes->frame->Bind();
  _gpu.SetState({});
  OnOverlay(*_passes->frame);
}

void Renderer::RehearseWhileLoading() { _passes->rehearsal.emplace(); }

void Renderer::Present(IVec2 windowSize, IVec2 origin, Color bars) {
  const std::optional<RenderTarget>& frame = _passes->frame;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A frame of the window's size needs no bars. One of 800 x 600 at (100, 0) in a window of 1000 x
  // 600 leaves 100 pixels on either side.
  if (!frame || frame->Size() != windowSize) Clear(bars);
  if (!frame) return;
  const IVec2 size = frame->Size();
  // Rebinds reading alone, so that the blit still writes to the window.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame->Id());
  glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Renderer::ReadBack() const { return _passes->frame ? _passes->frame->ReadBack() : Image(); }

}  // namespace smithereens
