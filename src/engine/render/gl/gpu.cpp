#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/assets.h"

namespace smithereens {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

GlProgram Gpu::LoadProgram(std::string_view name, std::string_view defines) const {
  const auto source = [&](std::string_view stage) {
    const std::string text = _assets.ReadText(fmt::format("shaders/{}.{}", name, stage));
    return fmt::format("{}\n#line 1\n{}", defines, text);
  };
  return {name, source("vert"), source("frag")};
}

const GlTexture& Gpu::Uploaded(const Texture& texture) {
  for (const Upload& upload : _uploads) {
    if (upload.source.lock() == texture._image) return upload.texture;
  }
  return _uploads.emplace_back(texture._image).texture;
}

void Gpu::SetState(DrawState state) {
  Switch(GL_BLEND, state.blend);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, state.depth != DrawState::Ignore);
  glDepthFunc(state.depth == DrawState::Overwrite ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(state.depth != DrawState::Test);
  Switch(GL_CULL_FACE, state.cullBackFaces);
  glFrontFace(GL_CW);  // Space is left-handed.
}

void Gpu::Draw(const GlGeometry& geometry, std::size_t firstIndex, std::size_t indexCount) {
  if (indexCount == 0) return;
  glBindVertexArray(geometry.Id());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++_stats.drawCalls;
  _stats.triangles += static_cast<int>(indexCount / 3);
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
