#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/image.h"

// Owners of OpenGL ES 3 objects. Each is made, used and destroyed while the context is current.
namespace smithereens {

// What the driver of the current context offers, of what the renderer relies on. A driver may offer
// less than OpenGL ES 3 promises, as a software one without samples does, so nothing is asked
// beyond these.
struct GlLimits {
  static GlLimits OfCurrentContext();

  // The most samples of a target, up to `wanted`, that both its colour and its depth take; 0 where
  // that is fewer than 2, since a single sample is a target without samples.
  int SamplesUpTo(int wanted) const {
    const int most = std::min(wanted, samples);
    return most >= 2 ? most : 0;
  }

  int samples = 0;
  int targetSide = 0;   // Pixels, of a render target and of its viewport.
  int textureSide = 0;  // Pixels, of a texture.
};

// Base of the owners, none of which can be copied or moved.
class GlObject {
 public:
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  unsigned Id() const { return _id; }

 protected:
  GlObject() = default;
  ~GlObject() = default;

  unsigned _id = 0;
};

// A linked pair of shaders.
class GlProgram : public GlObject {
 public:
  // The sources start after the version and the default precision. Throws, naming `name`.
  GlProgram(std::string_view name, std::string_view vertex, std::string_view fragment);
  ~GlProgram();

  void Use() const;

  // For the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;
};

enum class PixelFormat { Rgba, Red, Depth };

// A clamped, filtered texture. Its first row of data is at v = 0.
class GlTexture : public GlObject {
 public:
  GlTexture(IVec2 size, PixelFormat format);

  // Premultiplied, with mipmaps unless it is small, and with the image's bottom row at v = 0. One
  // larger than `largestSide` either way is shrunk to fit.
  GlTexture(const Image& image, int largestSide);
  ~GlTexture();

  // `pixels` is tightly packed, in the texture's format.
  void Write(IVec2 origin, IVec2 size, const void* pixels);
  void Bind(int unit = 0) const;
  IVec2 Size() const { return _size; }

 private:
  IVec2 _size;
  PixelFormat _format;
};

// One input of a vertex shader. Their order in a layout gives their locations.
struct VertexAttribute {
  enum Type { Float, UnitByte };  // A UnitByte reads as 0..1.

  int components;
  Type type;
  std::size_t offset;
};

// A vertex buffer, an index buffer and their layout. Gpu::Draw draws it.
class GlGeometry : public GlObject {
 public:
  GlGeometry(std::size_t vertexSize, std::initializer_list<VertexAttribute> layout);
  ~GlGeometry();

  // Replaces the contents; cheap enough for every frame.
  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
  void UploadIndices(std::span<const std::uint32_t> indices);

 private:
  unsigned _buffers[2] = {};
};

// Something to draw into. Its pixels count from the lower left.
class RenderTarget : public GlObject {
 public:
  struct Options {
    bool depth = false;
    int samples = 0;  // With any, it has no textures and must be copied to a target that has.
  };

  explicit RenderTarget(IVec2 size) : RenderTarget(size, Options()) {}
  RenderTarget(IVec2 size, Options options);
  ~RenderTarget();

  // Also sets the viewport to all of it.
  void Bind() const;

  // To a target of the same size, resolving samples.
  void CopyTo(const RenderTarget& other, bool withDepth = false) const;

  // Opaque, whatever alpha was drawn.
  Image ReadBack() const;

  IVec2 Size() const { return _size; }
  const GlTexture& ColorTexture() const { return *_color; }
  const GlTexture& DepthTexture() const { return *_depth; }

 private:
  IVec2 _size;
  std::optional<GlTexture> _color;
  std::optional<GlTexture> _depth;
  unsigned _sampleBuffers[2] = {};
};

}  // namespace smithereens
