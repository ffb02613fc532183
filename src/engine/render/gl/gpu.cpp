/*
 * Carries the passes' draw calls to GL and counts them. The constructor queries the driver, so a
 * context must already be current. BeginFrame opens a frame by zeroing the counts and dropping
 * textures whose image has gone; state, uploads and draws follow. On a software rasteriser, a long
 * draw is flushed between its slices.
 */
#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/render/assets.h"

namespace smithereens {
namespace {

// A software rasteriser takes a long draw in slices, to fill one while the next is set up.
constexpr std::size_t kSliceTriangles = 10'000;
constexpr std::size_t kMaxSlices = 4;

bool IsSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Gpu::Gpu(const Assets& assets)
    : _assets(assets), _limits(GlLimits::OfCurrentContext()), _isSoftware(IsSoftwareRasteriser()) {}

GlProgram Gpu::LoadProgram(std::string_view name, std::string_view defines) const {
  // The #line makes the compiler number lines as in the asset, however many the defines take.
  const auto source = [&](std::string_view stage) {
    const std::string text = _assets.ReadText(fmt::format("shaders/{}.{}", name, stage));
    return fmt::format("{}\n#line 1\n{}", defines, text);
  };
  return {name, source("vert"), source("frag")};
}

const GlTexture& Gpu::Uploaded(const Texture& texture) {
  // An entry whose image has gone locks to null, so a new image at its old address cannot match
  // it. Being a list, it keeps earlier references valid as it grows.
  for (const Upload& upload : _uploads) {
    if (upload.source.lock() == texture._image) return upload.texture;
  }
  return _uploads.emplace_back(texture._image, _limits.textureSide).texture;
}

void Gpu::SetState(DrawState state) {
  Switch(GL_BLEND, state.blend);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, state.depth != DrawState::Ignore);
  // Overwrite still needs the depth test on, because GL writes no depth while it is off.
  glDepthFunc(state.depth == DrawState::Overwrite ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(state.depth != DrawState::Test);
  Switch(GL_CULL_FACE, state.cullBackFaces);
  glFrontFace(GL_CW);  // Space is left-handed.
}

void Gpu::Draw(const GlGeometry& geometry, std::size_t firstIndex, std::size_t indexCount) {
  const std::size_t triangles = indexCount / 3;
  if (triangles == 0) return;
  const std::size_t slices =
      _isSoftware ? std::min(triangles / kSliceTriangles + 1, kMaxSlices) : 1;
  glBindVertexArray(geometry.Id());
  for (std::size_t slice = 0; slice < slices; ++slice) {
    if (slice > 0) StartRasterising();
    // Dividing before multiplying by 3 keeps triangles whole: 25,000 make 3 slices, which start at
    // triangles 0, 8,333 and 16,666.
    const std::size_t from = firstIndex + triangles * slice / slices * 3;
    const std::size_t to = firstIndex + triangles * (slice + 1) / slices * 3;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(from * sizeof(std::uint32_t)));
  }
  _stats.drawCalls += static_cast<int>(slices);
  _stats.triangles += static_cast<int>(triangles);
}

void Gpu::StartRasterising() const {
  if (_isSoftware) glFlush();
}

void Gpu::DrawQuad() {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++_stats.drawCalls;
  _stats.triangles += 2;
}

void Gpu::BeginFrame() {
  _stats = {};
  _uploads.remove_if([](const Upload& upload) { return upload.source.expired(); });
}

}  // namespace smithereens
