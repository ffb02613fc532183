/*
 * Wraps GL's programs, textures, vertex arrays and framebuffers in objects that create their names
 * in the constructor and delete them in the destructor, so a context must be current for both.
 * Pictures are flipped, premultiplied, shrunk and given their mipmaps on the CPU before they go
 * up. Calls here leave GL's bindings changed, and several steps rely on a binding made just
 * before.
 */
#include "engine/render/gl/objects.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <string>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// A picture up to this many pixels is not shown much smaller, so it goes without mipmaps.
constexpr int kThumbnailSide = 160;

// GLSL wants #version ahead of all other code, so this comes before any defines in the source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {kPreamble.data(), source.data()};
  const GLint lengths[] = {static_cast<GLint>(kPreamble.size()), static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader for deletion: it lives on while attached, so FirstComplaint can
  // still read its log, and goes with the program.
  glDeleteShader(shader);
}

// The first line of the first complaint from the compiler, or else from the linker.
std::string FirstComplaint(GLuint program) {
  GLuint shaders[2] = {};
  char log[512] = "";
  glGetAttachedShaders(program, 2, nullptr, shaders);
  for (const GLuint shader : shaders) {
    if (!log[0]) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  }
  if (!log[0]) glGetProgramInfoLog(program, sizeof log, nullptr, log);
  const std::string text = log;
  return text.substr(0, text.find('\n'));
}

GLenum StorageOf(PixelFormat format) {
  if (format == PixelFormat::Depth) return GL_DEPTH_COMPONENT24;
  return format == PixelFormat::Red ? GL_R8 : GL_RGBA8;
}

GLuint NewTexture(IVec2 size, PixelFormat format, int levels) {
  // GLES 3 does not filter plain depth values linearly; such a texture would count as incomplete.
  const GLint filter = format == PixelFormat::Depth ? GL_NEAREST : GL_LINEAR;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format), size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

int Limit(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// The most samples that a render buffer of the format takes; the driver lists them largest first.
int MostSamples(PixelFormat format) {
  GLint counts = 0;
  glGetInternalformativ(GL_RENDERBUFFER, StorageOf(format), GL_NUM_SAMPLE_COUNTS, 1, &counts);
  GLint most = 0;
  if (counts > 0) glGetInternalformativ(GL_RENDERBUFFER, StorageOf(format), GL_SAMPLES, 1, &most);
  return most;
}

// What the GPU wants: not empty, not too large, bottom row first and premultiplied.
Image ForUpload(const Image& image, int largestSide) {
  // A texture cannot have a side of 0, so an empty image becomes a single pixel.
  if (image.IsEmpty()) return Image({1, 1});
  const IVec2 limit(largestSide);
  const bool fits = glm::all(glm::lessThanEqual(image.Size(), limit));
  Image ready = fits ? image.FlippedVertically() : image.ShrunkToFit(limit).FlippedVertically();
  return std::move(ready).Premultiplied();
}

// The next smaller mipmap: each pixel is the mean of the four it covers, which is right for
// premultiplied colours. An odd last row or column is left out, as a GPU may do.
Image HalfSize(const Image& image) {
  // A picture 5 wide gives 2 columns, made from columns 0 to 3. A side of 1 stays 1, and the
  // clamps to `last` below then read the same pixel twice.
  const IVec2 size = glm::max(image.Size() / 2, 1);
  const IVec2 last = image.Size() - 1;
  const auto mean = [](std::uint8_t p, std::uint8_t q, std::uint8_t r, std::uint8_t s) {
    // Adding 2 rounds to the nearest; plain division would darken each level a little more. The
    // sum is an int, so four bytes of 255 give 1022 / 4, which is 255 again.
    return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
  };
  Image half(size);
  for (int y = 0; y < size.y; ++y) {
    const int top = std::min(2 * y, last.y);
    const int bottom = std::min(2 * y + 1, last.y);
    for (int x = 0; x < size.x; ++x) {
      const int left = std::min(2 * x, last.x);
      const int right = std::min(2 * x + 1, last.x);
      const Pixel& a = image.At(left, top);
      const Pixel& b = image.At(right, top);
      const Pixel& c = image.At(left, bottom);
      const Pixel& d = image.At(right, bottom);
      half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                       mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

}  // namespace

GlLimits GlLimits::OfCurrentContext() {
  GLint viewport[2] = {};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  // A framebuffer's attachments must agree on their sample count, so the weaker format decides.
  const int samples = std::min(MostSamples(PixelFormat::Rgba), MostSamples(PixelFormat::Depth));
  // A target may be a texture or a render buffer, and a viewport has to cover it, so the smallest
  // limit holds.
  return {.samples = std::min(samples, Limit(GL_MAX_SAMPLES)),
          .targetSide = std::min({Limit(GL_MAX_RENDERBUFFER_SIZE), Limit(GL_MAX_TEXTURE_SIZE),
                                  viewport[0], viewport[1]}),
          .textureSide = Limit(GL_MAX_TEXTURE_SIZE)};
}

GlProgram::GlProgram(std::string_view name, std::string_view vertex, std::string_view fragment) {
  _id = glCreateProgram();
  AttachShader(_id, GL_VERTEX_SHADER, vertex);
  AttachShader(_id, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  // A shader that failed to compile fails the link too, so this one check covers both stages.
  if (linked) return;
  const std::string complaint = FirstComplaint(_id);
  // The destructor does not run when a constructor throws, so the program is deleted here, after
  // its log is read.
  glDeleteProgram(_id);
  throw Error("Cannot build shader {}: {}", name, complaint);
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

void GlProgram::Use() const { glUseProgram(_id); }

// Like the other overloads, this writes to the program in use, so Use must come first. A uniform
// that the linker dropped as unused has location -1, which GL ignores.
void GlProgram::Set(const char* uniform, int value) const {
  glUniform1i(glGetUniformLocation(_id, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
  glUniform1f(glGetUniformLocation(_id, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(_id, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(_id, uniform), 1, GL_FALSE, &value[0].x);
}

GlTexture::GlTexture(IVec2 size, PixelFormat format) : _size(size), _format(format) {
  _id = NewTexture(size, format, 1);
}

GlTexture::GlTexture(const Image& image, int largestSide) : _format(PixelFormat::Rgba) {
  Image level = ForUpload(image, largestSide);
  _size = level.Size();
  const int side = std::max(_size.x, _size.y);
  // The chain runs down to one pixel: 200 has a bit width of 8, for sides of 200, 100, 50, 25, 12,
  // 6, 3 and 1. A side of 160 gets one level.
  const int levels = side > kThumbnailSide ? std::bit_width<unsigned>(side) : 1;
  _id = NewTexture(_size, _format, levels);
  Write({0, 0}, _size, level.Pixels().data());
  // Not glGenerateMipmap, for which a software driver compiles shaders for a tenth of a second.
  for (int at = 1; at < levels; ++at) {
    level = HalfSize(level);
    // Relies on Write having left this texture bound.
    glTexSubImage2D(GL_TEXTURE_2D, at, 0, 0, level.Width(), level.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, level.Pixels().data());
  }
}

GlTexture::~GlTexture() { glDeleteTextures(1, &_id); }

void GlTexture::Write(IVec2 origin, IVec2 size, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, _id);
  // Rows are packed tightly. By default GL starts each at a multiple of 4 bytes, so it would take
  // the rows of a red picture 5 wide to be 8 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y,
                  _format == PixelFormat::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _id);
}

GlGeometry::GlGeometry(std::size_t vertexSize, std::initializer_list<VertexAttribute> layout) {
  glGenVertexArrays(1, &_id);
  glGenBuffers(2, _buffers);
  glBindVertexArray(_id);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  // The vertex array records the index buffer bound here, but takes the vertex buffer from each
  // glVertexAttribPointer call, so both must be bound before the loop.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  // Locations count up in the order of the layout, which the shader's inputs have to match. Bytes
  // are normalised, so 255 arrives as 1.
  for (GLuint location = 0; const auto& [components, type, offset] : layout) {
    const bool isFloat = type == VertexAttribute::Float;
    glVertexAttribPointer(location, components, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(location++);
  }
}

GlGeometry::~GlGeometry() {
  glDeleteVertexArrays(1, &_id);
  glDeleteBuffers(2, _buffers);
}

void GlGeometry::Upload(std::span<const std::byte> vertices,
                        std::span<const std::uint32_t> indices) {
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
  UploadIndices(indices);
}

void GlGeometry::UploadIndices(std::span<const std::uint32_t> indices) {
  // This brings the geometry's own index buffer with it; otherwise the data would go to whichever
  // vertex array was bound last.
  glBindVertexArray(_id);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

RenderTarget::RenderTarget(IVec2 size, Options options) : _size(size) {
  glGenFramebuffers(1, &_id);
  glBindFramebuffer(GL_FRAMEBUFFER, _id);
  // Without samples, an attachment is a texture that shaders can read later. With them it is a
  // render buffer, which no shader can sample, so its picture has to leave through CopyTo.
  const auto attach = [&](GLenum point, PixelFormat format, std::optional<GlTexture>& texture,
                          GLuint& sampleBuffer) {
    if (options.samples == 0) {
      texture.emplace(size, format);
      glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, texture->Id(), 0);
      return;
    }
    glGenRenderbuffers(1, &sampleBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, sampleBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, options.samples, StorageOf(format), size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, sampleBuffer);
  };
  attach(GL_COLOR_ATTACHMENT0, PixelFormat::Rgba, _color, _sampleBuffers[0]);
  if (options.depth) attach(GL_DEPTH_ATTACHMENT, PixelFormat::Depth, _depth, _sampleBuffers[1]);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    const std::string samples =
        options.samples > 0 ? fmt::format(" with {} samples", options.samples) : "";
    throw Error("Cannot make a render target of {} x {} pixels{}", size.x, size.y, samples);
  }
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &_id);
  glDeleteRenderbuffers(2, _sampleBuffers);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _id);
  // The viewport is not part of a framebuffer, so without this the previous target's would still
  // hold.
  glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other, bool withDepth) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._id);
  // From a target with samples this resolves them, for which GL wants equal rectangles and an
  // `other` without samples. Copying depth allows no filter but GL_NEAREST.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y,
                    GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

Image RenderTarget::ReadBack() const {
  Image image(_size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
  // GL refuses to read pixels from a multisampled framebuffer, so such a target must first be
  // copied to a plain one.
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  // The picture comes out opaque, whatever alpha the blending left. GL hands over the bottom row
  // first, hence the flip.
  for (Pixel& pixel : image.Pixels()) pixel.a = 255;
  return image.FlippedVertically();
}

}  // namespace smithereens
