#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/passes/view.h"

namespace smithereens {

// Merges all that moves in one view into a single mesh in world space, every frame. That costs less
// than a software rasteriser spends on the back faces that it drops on the way, and nothing has to
// be told when a mesh, a pose or a tint changes.
class Batch final : public DrawSink {
 public:
  struct BatchVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    Pixel finish;  // Gloss, glow, and whether it covers what is behind it.
  };

  // In the order they are drawn.
  enum class Layer { Shadow, Opaque, Blended, SeenThrough, BlendedSeenThrough };

  // Indices that one draw call can take.
  struct Run {
    Layer layer;
    bool isLit = false;
    const Texture* texture = nullptr;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  // The view must last until Finish.
  void Begin(const View& view);
  void Finish();

  void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material,
               Color tint) override;
  void AddShadow(const Mat4& toWorld, float opacity) override;
  Quat ViewRotation() const override { return _view->rotation; }

  std::span<const BatchVertex> Vertices() const { return _vertices; }
  std::span<const std::uint32_t> Indices() const { return _sortedIndices; }
  std::span<const Run> Runs() const { return _runs; }

 private:
  struct Piece {
    Layer layer;
    float order = 0;  // Within its layer.
    bool isLit = false;
    Texture texture;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  // Appends the triangles that face `eye`, and lists the vertices that they use in `_used`.
  void AddTriangles(const Mesh& mesh, Vec4 eye, bool doubleSided);

  const View* _view = nullptr;
  std::vector<BatchVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Piece> _pieces;
  std::vector<std::uint32_t> _sortedIndices;
  std::vector<Run> _runs;

  // Of the mesh being added.
  std::vector<std::uint32_t> _used;
  std::vector<std::uint32_t> _placeOf;
};

}  // namespace smithereens
