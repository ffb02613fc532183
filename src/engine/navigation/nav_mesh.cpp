/*
 * Turns a triangle mesh into one Detour tile of walkable polygons by way of Recast. The
 * constructor runs the stages in a fixed order, each fed by the one before: voxels, open space,
 * regions, contours, polygons, height detail, and finally the packed data that Detour searches.
 * One configuration, derived from the agent's size, sets the grid for the Recast stages. A stage
 * that fails throws through a shared check, and the intermediate results free themselves on the
 * way out.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// A triangle steeper than this still blocks the way as solid geometry, but is not ground.
constexpr float kSteepestSlope = 40;  // Degrees.
// Detour's query filters pass over a polygon whose flags are all zero, so each polygon needs at
// least one bit.
constexpr unsigned short kWalkableFlag = 1;

// Recast frees its objects through functions of its own, so each pointer carries the one that
// matches its allocator.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view step) {
  if (!succeeded) throw Error("Cannot build a navigation mesh: {}", step);
}

// Sizes the voxels by the agent, so the climb comes to 4 cells and the radius to 3 whatever its
// size. The default agent (0.5, 2, 0.1) gets cells about 0.167 wide and 0.025 high, and needs 80
// of them as headroom.
rcConfig Configure(const Bounds& bounds, AgentSize size) {
  rcConfig config{};
  config.cs = size.radius / 3;
  config.ch = size.step / 4;
  // Rounded up, since rounding down would admit ceilings lower than the agent.
  config.walkableHeight = static_cast<int>(std::ceil(size.height / config.ch));
  config.walkableClimb = static_cast<int>(std::round(size.step / config.ch));
  config.walkableRadius = static_cast<int>(std::round(size.radius / config.cs));
  config.maxEdgeLen = 8 * config.walkableRadius;
  config.maxSimplificationError = 1;
  // Both areas count cells. With the default radius, 64 cells are about 1.8 square units: smaller
  // islands are dropped, and regions under 400 cells are merged into a neighbour where possible.
  config.minRegionArea = 64;
  config.mergeRegionArea = 400;
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist = 6 * config.cs;
  config.detailSampleMaxError = config.ch;
  rcVcopy(config.bmin, glm::value_ptr(bounds.min));
  // The added height gives the grid some volume even when the ground is perfectly level.
  rcVcopy(config.bmax, glm::value_ptr(bounds.max + kUp * size.height));
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

Owned<rcHeightfield> Voxelize(rcContext& context, const rcConfig& config, const Mesh& geometry) {
  std::vector<float> points;
  for (const Vertex& vertex : geometry.vertices) {
    points.insert(points.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
  }
  const std::vector<int> corners(geometry.indices.begin(), geometry.indices.end());
  const int pointCount = static_cast<int>(geometry.vertices.size());
  const int triangleCount = static_cast<int>(corners.size() / 3);
  // Starts at 0, which means not walkable. Marking changes only triangles that face up and are
  // shallow enough, so the winding of the ground matters.
  std::vector<unsigned char> areas(triangleCount);
  rcMarkWalkableTriangles(&context, kSteepestSlope, points.data(), pointCount, corners.data(),
                          triangleCount, areas.data());

  Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                              config.bmax, config.cs, config.ch) &&
              rcRasterizeTriangles(&context, points.data(), pointCount, corners.data(),
                                   areas.data(), triangleCount, *solid, config.walkableClimb),
          "its geometry does not fit a grid");
  // Both filters keep the spans solid and just take away their walkable mark: here beside drops
  // deeper than the climb, below where the headroom is too low.
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
  return solid;
}

// The order counts: eroding by the radius first lets the agent be treated as a point later, and
// the regions grow from the distance field. The border of 0 suits a single tile, which has no
// neighbours to join.
Owned<rcCompactHeightfield> FindRegions(rcContext& context, const rcConfig& config,
                                        rcHeightfield& solid) {
  Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, solid,
                                    *open) &&
              rcErodeWalkableArea(&context, config.walkableRadius, *open) &&
              rcBuildDistanceField(&context, *open) &&
              rcBuildRegions(&context, *open, 0, config.minRegionArea, config.mergeRegionArea),
          "its ground does not divide into regions");
  return open;
}

// Copies pointers, not arrays, so both meshes must outlive the result. The agent's sizes are in
// world units here, whereas the configuration counts cells.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                               AgentSize size) {
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = polygons.flags;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.detailMeshes = detail.meshes;
  tile.detailVerts = detail.verts;
  tile.detailVertsCount = detail.nverts;
  tile.detailTris = detail.tris;
  tile.detailTriCount = detail.ntris;
  tile.walkableHeight = size.height;
  tile.walkableRadius = size.radius;
  tile.walkableClimb = size.step;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.cs = polygons.cs;
  tile.ch = polygons.ch;
  return tile;
}

}  // namespace

NavMesh::NavMesh(const Mesh& geometry, AgentSize size)
    : _size(size), _polygons(dtAllocNavMesh(), dtFreeNavMesh) {
  Require(!geometry.indices.empty(), "it has no geometry");
  rcContext context(false);
  const rcConfig config = Configure(geometry.ComputeBounds(), size);
  // The voxel grid is a temporary, freed as soon as the regions are found.
  const auto open = FindRegions(context, config, *Voxelize(context, config, geometry));

  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Recast also succeeds when it finds no contours at all, so the count is what reveals geometry
  // without usable ground.
  Require(rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen,
                          *contours) &&
              contours->nconts > 0 &&
              rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
              rcBuildPolyMeshDetail(&context, *polygons, *open, config.detailSampleDist,
                                    config.detailSampleMaxError, *detail),
          "there is nowhere to stand");
  // Recast leaves these flags at zero.
  std::fill_n(polygons->flags, polygons->npolys, kWalkableFlag);

  dtNavMeshCreateParams tile = Describe(*polygons, *detail, size);
  unsigned char* data = nullptr;
  int dataSize = 0;
  // With this flag the navigation mesh takes over the data and frees it along with the tile.
  Require(dtCreateNavMeshData(&tile, &data, &dataSize) &&
              dtStatusSucceed(_polygons->init(data, dataSize, DT_TILE_FREE_DATA)),
          "it is too large");
}

}  // namespace smithereens
