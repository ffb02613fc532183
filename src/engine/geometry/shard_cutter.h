#pragma once

#include "engine/base/random.h"
#include "engine/geometry/shape.h"

namespace smithereens {

// What a broken edge shows.
struct Filling {
  float thickness = 0.04f;  // Of the crust, which takes a darker tone of the surface above it.
  Paint core = Matt(0xA83A16);
};

// Divides shapes among irregular cells, one shard a cell. Put back together the shards show no
// seam. The cells are those of the points nearest to each seed.
class ShardCutter {
 public:
  // Spreads `count` seeds evenly but irregularly over the surface.
  static std::vector<Vec3> ScatterSeeds(const Shape& surface, int count, RandomSource& random);

  explicit ShardCutter(std::vector<Vec3> seeds);

  // Cuts closed primitives and closes each piece again with a crust and a core.
  void CutSolid(const Shape& shape, const Filling& filling);

  // Cuts a surface that has no inside.
  void CutDecal(const Shape& shape);

  // Gives each primitive, uncut, to the cell of its centre: for buttons, fingers and spines.
  void Distribute(const Shape& shape);

  // One mesh for each seed, in the space of the shapes; empty where nothing fell into the cell.
  std::vector<Mesh> TakeShards() && { return std::move(_shards); }

 private:
  struct Corner {
    Vertex vertex;
    int source = -1;         // The shape's vertex that this is, if it was not made by a cut.
    bool startsCut = false;  // The edge to the next corner lies on the cell's border.
  };
  using Polygon = std::vector<Corner>;
  struct Cut {
    Vertex from, to;
  };

  std::size_t CellOf(Vec3 point) const;
  void CutShape(const Shape& shape, const Filling* filling);
  void CutTriangle(const Polygon& triangle);
  void Clip(Polygon& polygon, std::size_t cell, std::size_t other);
  void Emit(const Polygon& polygon, std::size_t cell);
  std::vector<std::vector<Vertex>> TakeRims(std::size_t cell);
  void Close(std::size_t cell, const Filling& filling);

  std::vector<Vec3> _seeds;
  std::vector<Mesh> _shards;

  // Working state of the shape being cut.
  std::vector<int> _emitted;            // For each of its vertices, the index in its shard.
  std::vector<std::vector<Cut>> _cuts;  // For each cell, the open edges of the current primitive.
  std::vector<std::size_t> _nearCells;
  Polygon _piece, _clipped;
};

}  // namespace smithereens
