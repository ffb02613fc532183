/*
 * Turns the canvas trees into one list of vertices and batches before the overlay is drawn, then
 * sends that list to OpenGL when the renderer asks for the overlay. Painting walks each tree depth
 * first, handing opacity and clip rectangle down, so later siblings and children come out in
 * front. The draw list and the atlas link the two stages: batches without a texture of their own
 * use the atlas, which must therefore stay unchanged between them.
 */
#include "engine/ui/ui_renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace smithereens {
namespace {

// Tested against a graphic's own alpha and, separately, against the product of the group alphas
// above it.
constexpr float kInvisible = 1 / 512.f;  // Alpha.

// Room for several windows' pictures: one that cannot hold a frame's is refilled in every frame.
IVec2 AtlasSizeFor(IVec2 screen) {
  // Both sides depend on the width alone: a screen 1080 wide gets 4096 x 2048.
  return {screen.x > 720 ? 4096 : 2048, screen.x > 1100 ? 4096 : 2048};
}

void PaintLine(UiPainter& painter, const LineRenderer& line) {
  // These points are in world space already, so the object's own matrix must not be applied again.
  if (line.useWorldSpace) painter.SetSpace(Mat4(1));
  const auto& points = line.positions;
  const auto paintLayer = [&](float margin, Color color) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The first stroke runs from the first point to itself, so a line of a single point still
      // gets one. The margin counts on both sides: width 4 with an outline of 1 is stroked 6 wide.
      painter.Stroke(points[i == 0 ? 0 : i - 1], points[i], line.width + 2 * margin, color);
    }
  };
  // The whole outline goes down before the line itself; done segment by segment, one segment's
  // outline would cover the end of the one before.
  if (line.outlineWidth > 0) paintLayer(line.outlineWidth, line.outlineColor);
  paintLayer(0, line.color);
}

void PaintComponent(UiPainter& painter, const Component& component, const RectTransform* rect) {
  if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
    if (!rect || graphic->color.a < kInvisible) return;
    painter.SetSpace(component.Object().LocalToWorld());
    graphic->Paint(painter, rect->LocalRect());
  } else if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) {
    painter.SetSpace(component.Object().LocalToWorld());
    const auto* line = dynamic_cast<const LineRenderer*>(drawable);
    line ? PaintLine(painter, *line) : drawable->Draw(painter);
  }
}

// Opacity and clip are passed by value, so what an object changes reaches its descendants but not
// its siblings.
void PaintTree(UiPainter& painter, const SceneObject& object, float opacity, Rect clip) {
  if (!object.IsActiveSelf() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
  if (const auto* canvas = object.Find<Canvas>(); canvas && !canvas->IsEnabled()) return;
  if (const auto* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
    opacity *= Clamp01(group->alpha);
    if (opacity < kInvisible) return;
  }

  const auto* rect = object.Find<RectTransform>();
  // The painter still holds the values of the object painted before, perhaps from deep inside a
  // sibling, so both are set anew.
  painter.SetOpacity(opacity);
  painter.SetClip(clip);
  for (const auto& component : object.Components()) {
    if (component.get() != rect && component->IsEnabled())
      PaintComponent(painter, *component, rect);
  }

  // This comes after the object's own components, so a clipper cuts its children but not its own
  // graphics.
  if (const auto* clipper = object.Find<RectClip>(); rect && clipper && clipper->IsEnabled()) {
    // Set again because a component may have left another space behind, such as a line in world
    // space.
    painter.SetSpace(object.LocalToWorld());
    const Rect own = painter.ToPixels(rect->LocalRect());
    // Scissor boxes take whole pixels. Edges at 100.4 and 500.6 become 100 and 501, and the
    // intersection keeps nested clippers within the outer ones.
    clip = {glm::max(clip.min, glm::round(own.min)), glm::min(clip.max, glm::round(own.max))};
    if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return;
  }
  for (const SceneObject* child : object.Children()) PaintTree(painter, *child, opacity, clip);
}

}  // namespace

UiRenderer::UiRenderer(World& world, Renderer& renderer)
    : _world(world),
      _gpu(renderer.GetGpu()),
      _shapeProgram(_gpu.LoadProgram("ui")),
      _plainProgram(_gpu.LoadProgram("ui", "#define PLAIN\n")),
      _geometry(sizeof(UiVertex), {{2, VertexAttribute::Float, offsetof(UiVertex, position)},
                                   {2, VertexAttribute::Float, offsetof(UiVertex, uv)},
                                   {4, VertexAttribute::Float, offsetof(UiVertex, color)},
                                   {4, VertexAttribute::Float, offsetof(UiVertex, box)},
                                   {4, VertexAttribute::Float, offsetof(UiVertex, edge)}}) {
  Listen(renderer.OnPrepareOverlay, [this](bool& isCovered) {
    Prepare();
    // Or-ing keeps a true that another listener has already set.
    isCovered |= _list.coversScreen;
  });
  Listen(renderer.OnOverlay, [this](const RenderTarget& target) { Submit(target.Size()); });
}

void UiRenderer::Prepare() {
  // The list must be emptied here too, or the last frame's UI would be drawn again after its
  // canvases have gone.
  if (_world.System<UiSystem>().Canvases().empty()) return _list.Clear();
  const IVec2 size = glm::min(AtlasSizeFor(_world.ScreenSize()), _gpu.Limits().textureSide);
  // The atlas is replaced only when a side is too short, so a shrinking screen keeps the larger
  // one.
  if (!_atlas || glm::any(glm::lessThan(_atlas->GetTexture().Size(), size)))
    _atlas.emplace(_world, size);

  Paint();
  // There is one retry at most: the second pass is kept even if it overflows as well.
  if (_atlas->HasOverflowed()) {
    // Starting over keeps only what this frame shows.
    _atlas->Clear();
    Paint();
  }
}

void UiRenderer::Paint() {
  _list.Clear();
  UiPainter painter(_list, *_atlas, _world.ScreenSize());
  for (const Canvas* canvas : _world.System<UiSystem>().Canvases()) {
    painter.SetCanvas(canvas->WorldToScreenMatrix(), canvas->ScaleFactor());
    PaintTree(painter, canvas->Object(), 1, canvas->PixelRect());
  }
}

void UiRenderer::Submit(IVec2 targetSize) {
  if (_list.batches.empty()) return;
  // One upload serves all batches, each of which draws its own range of indices. Their order is
  // the painting order and must be kept for overlaps to come out right.
  _geometry.Upload(std::as_bytes(std::span(_list.vertices)), _list.indices);
  _gpu.SetState({});
  glEnable(GL_SCISSOR_TEST);
  for (const auto& [state, firstIndex, indexCount] : _list.batches) {
    const GlProgram& program = state.plain ? _plainProgram : _shapeProgram;
    program.Use();
    program.Set("screenSize", Vec2(targetSize));
    (state.texture ? _gpu.Uploaded(state.texture) : _atlas->GetTexture()).Bind();
    glScissor(state.clip.min.x, state.clip.min.y, state.clip.Size().x, state.clip.Size().y);
    _gpu.Draw(_geometry, firstIndex, indexCount);
  }
  // OpenGL keeps this state, so leaving it on would crop later drawing and clears.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace smithereens
