/*
 * Gathers the meshes and floor shadows of one view into shared arrays, so that they can be drawn
 * in few calls. Begin empties it and keeps a pointer to the view, which must outlive the adding.
 * AddMesh and AddShadow then append world-space vertices and indices, and note each addition as a
 * piece with a layer and a sort order. Finish sorts the pieces and joins neighbours into runs;
 * until then the runs are those of the previous batch.
 */
#include "engine/render/passes/batch.h"

#include <algorithm>
#include <tuple>

#include "engine/render/environment.h"

namespace smithereens {
namespace {

constexpr std::uint32_t kUnplaced = ~0u;

// A shadow leans away from the light less than a true one, to stay by its caster's feet.
constexpr float kShadowLean = 0.33f;
constexpr float kShadowGrowth = 1.25f;
constexpr float kShadowBlur = 0.07f;  // Its soft edge on the floor, in world units.
constexpr float kShadowBlurByHeight = 0.05f;
constexpr float kShadowFadeByHeight = 0.3f;
constexpr float kFaintestShadow = 0.02f;

Batch::Layer LayerOf(const Material& material) {
  using enum Batch::Layer;
  // A texture blends by its own alpha, so even an opaque material with one is sorted among the
  // blended.
  const bool blends = material.blend != Blend::Opaque || material.texture;
  if (material.seenThrough) return blends ? BlendedSeenThrough : SeenThrough;
  return blends ? Blended : Opaque;
}

}  // namespace

void Batch::Begin(const View& view) {
  _view = &view;
  _vertices.clear();
  _indices.clear();
  _pieces.clear();
}

void Batch::AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material, Color tint) {
  tint *= material.color;
  const Vec3 x = toWorld[0], y = toWorld[1], z = toWorld[2], origin = toWorld[3];
  const float determinant = glm::dot(x, glm::cross(y, z));
  // The inverse transpose, which keeps normals square to the surface under uneven scale.
  // Stretching x by 2 gives a determinant of 2 and halves a normal's x.
  const glm::mat3 normals =
      glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) / determinant;
  // Rejects a transform that is flattened to nothing or not finite, whose normals would be
  // useless.
  if (!std::isnormal(determinant) || (material.blend != Blend::Opaque && tint.a <= 0)) return;

  const Vec4 eye = _view->eye;
  const std::size_t first = _indices.size();
  // Multiplying from the left by the inverse transpose applies the inverse, which takes the eye
  // into the mesh's space. Hidden triangles are thus dropped before any vertex is transformed.
  // With w = 0 the eye is a direction instead of a point.
  AddTriangles(mesh, {(Vec3(eye) - origin * eye.w) * normals, eye.w}, material.doubleSided);
  if (_used.empty()) return;

  // Kept per vertex, so additive and translucent pieces can share a layer and a run.
  const float covers = material.blend == Blend::Additive ? 0 : 1;
  float leastGlow = 1;
  Bounds bounds;
  // Must append in the order of _used, because AddTriangles has already written indices that count
  // on it.
  for (const std::uint32_t index : _used) {
    const Vertex& vertex = mesh.vertices[index];
    const Vec3 position =
        x * vertex.position.x + y * vertex.position.y + z * vertex.position.z + origin;
    const float glow = std::max(vertex.glow, material.glow);
    Color color = vertex.color * tint;
    if (material.blend == Blend::Opaque) color.a = 1;
    Vec3 normal = normals * vertex.normal;
    if (material.doubleSided && glm::dot(normal, Vec3(eye) - position * eye.w) < 0) {
      // Reverses just the part of the normal along the view and keeps its sideways part.
      normal = glm::reflect(normal, _view->rotation * kForward);
    }
    _vertices.push_back(
        {position, normal, vertex.uv, ToPixel(color), ToPixel({vertex.gloss, glow, covers, 0})});
    leastGlow = std::min(leastGlow, glow);
    bounds.Enclose(position);
  }

  // Solids go front to back, so that hidden pixels are never shaded; the rest back to front.
  const Layer layer = LayerOf(material);
  const float depth = glm::dot(bounds.Center(), _view->rotation * kForward);
  // A depth that is not a number would upset the sort. Without a piece, the vertices and indices
  // already added are not drawn.
  if (!std::isfinite(depth)) return;
  const bool isSolid = layer == Layer::Opaque || layer == Layer::SeenThrough;
  // Pieces at depths 2 and 5 sort as 2, 5 when solid, and as -5, -2 when blended, the farther
  // first.
  _pieces.push_back({layer, isSolid ? depth : -depth, leastGlow < 1, material.texture, first,
                     _indices.size() - first});
}

void Batch::AddTriangles(const Mesh& mesh, Vec4 eye, bool doubleSided) {
  _used.clear();
  _placeOf.assign(mesh.vertices.size(), kUnplaced);
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::span<const std::uint32_t, 3> corners(&mesh.indices[i], 3);
    const Vec3 a = mesh.vertices[corners[0]].position;
    const Vec3 out =
        glm::cross(mesh.vertices[corners[1]].position - a, mesh.vertices[corners[2]].position - a);
    // Also drops triangles without area, unless the material is double-sided.
    if (!doubleSided && glm::dot(out, Vec3(eye) - a * eye.w) <= 0) continue;
    for (const std::uint32_t corner : corners) {
      if (_placeOf[corner] == kUnplaced) {
        // With 100 vertices in the batch, the first corner used becomes 100 and the next new one
        // 101. A corner met again reuses its place, so shared vertices are copied once.
        _placeOf[corner] = _vertices.size() + _used.size();
        _used.push_back(corner);
      }
      _indices.push_back(_placeOf[corner]);
    }
  }
}

void Batch::AddShadow(const Mat4& toWorld, float opacity) {
  const Environment& environment = _view->environment;
  const Vec3 toLight = Normalize(environment.actors.direction);
  // Floor distance per unit of height. For a light 45 degrees up towards +x this is -0.33 in x, so
  // a point 2 up falls 0.66 towards -x. The least height of 0.3 limits the lean under a low light.
  const Vec2 lean = Vec2(toLight.x, toLight.z) * (-kShadowLean / std::max(toLight.y, 0.3f));
  const auto onFloor = [lean](Vec3 v) { return Vec2(v.x, v.z) + lean * v.y; };
  const float height = toWorld[3].y;
  if (!_view->hasFloor || height < -kShadowBlur) return;

  // An ellipsoid's shadow is an ellipse; its axes come from factoring the sum of outer products.
  glm::mat2 spread(0);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec2 radius = onFloor(toWorld[axis]) * kShadowGrowth;
    spread += glm::outerProduct(radius, radius);
  }
  const float sharpArea = std::sqrt(std::max(glm::determinant(spread), 0.f));
  const float blur = kShadowBlur + kShadowBlurByHeight * std::abs(height);
  // Widens the ellipse in all directions, and keeps the division below from meeting 0 when the
  // shadow is a mere line.
  spread += glm::mat2(blur * blur);
  // A Cholesky factor: u and v need not be perpendicular to span the right ellipse. A spread of 4,
  // 2, 2, 5 gives u = (2, 1) and v = (0, 2).
  const Vec2 u = spread[0] / std::sqrt(spread[0].x);
  const Vec2 v(0, std::sqrt(spread[1].y - u.y * u.y));

  Color color = environment.shadowColor;
  // The more the blur enlarges the area, the fainter the shadow, which also fades with height: at
  // 1 unit up it is divided by 1.3.
  color.a *= opacity * std::sqrt(sharpArea / (u.x * v.y)) / (1 + kShadowFadeByHeight * height);
  // Written as a negation so that an alpha that is not a number is dropped too.
  if (!(color.a >= kFaintestShadow)) return;

  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec2 at = onFloor(toWorld[3]) + u * corner.x + v * corner.y;
    _vertices.push_back(
        {{at.x, environment.shadowHeight, at.y}, kUp, corner, ToPixel(color), {.b = 255}});
  }
  // Goes before the indices are inserted, since their present count is where the piece starts.
  _pieces.push_back({.layer = Layer::Shadow, .first = _indices.size(), .count = 6});
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void Batch::Finish() {
  // Pieces of equal depth keep the order they were added in through `first`, so they do not swap
  // from frame to frame.
  std::ranges::sort(_pieces, {},
                    [](const Piece& p) { return std::tuple(p.layer, p.order, p.first); });
  _sortedIndices.clear();
  _runs.clear();
  for (const Piece& piece : _pieces) {
    // Points into _pieces, so it is taken after the sort and holds until the next Begin.
    const Texture* texture = piece.texture ? &piece.texture : nullptr;
    // Just neighbours are joined, which preserves the depth order: blended pieces with textures A,
    // B, A make three runs.
    const bool continues =
        !_runs.empty() && _runs.back().layer == piece.layer &&
        (_runs.back().texture ? *_runs.back().texture == piece.texture : !texture);
    if (!continues) _runs.push_back({piece.layer, false, texture, _sortedIndices.size()});
    // One lit piece makes the whole run lit; the others still carry their full glow in their
    // vertices.
    _runs.back().isLit |= piece.isLit;
    _runs.back().count += piece.count;
    const std::span indices = std::span(_indices).subspan(piece.first, piece.count);
    _sortedIndices.insert(_sortedIndices.end(), indices.begin(), indices.end());
  }
}

}  // namespace smithereens
