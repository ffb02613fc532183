/*
 * Turns a list of points into a flat ribbon mesh that is built anew at every draw, because it
 * depends on where the viewer looks. The renderer brings the view's rotation into the space of the
 * points, a pen lays an optional wider outline and then the stroke itself into one mesh, and the
 * sink receives that mesh with the matching transform.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/scene_object.h"

namespace smithereens {
namespace {

constexpr int kCapSides = 12;
constexpr float kSharpTurn = 0.9f;  // The cosine below which a corner is rounded off.
constexpr float kGloss = 0.4f;

// Lays round-ended ribbons that face the viewer into a mesh.
class Pen {
 public:
  Pen(Mesh& mesh, Quat view) : _mesh(mesh), _view(view), _away(view * kForward) {}

  // `depth` moves it away from the viewer.
  void Stroke(std::span<const Vec3> points, float radius, Color color, float depth) {
    _color = color;
    _shift = _away * depth;
    // There must be at least one point, or this wraps around; Draw returns early when there is
    // none. A single point becomes a lone cap, a dot.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
      // An end has no segment on one side. The zero vector makes the dot product 0, so ends fall
      // through to the cap below.
      const Vec3 before = i > 0 ? Across(points[i - 1], points[i]) : Vec3();
      const Vec3 after = i < last ? Across(points[i], points[i + 1]) : Vec3();
      // Up to about 26 degrees of turn, both segments share one rib set midway between their
      // directions.
      if (glm::dot(before, after) >= kSharpTurn) {
        AddRib(points[i], Normalize(before + after), radius, true);
        continue;
      }
      // The closing rib must come before the cap, since a joined rib connects to the last three
      // vertices added. The rib after the cap starts afresh for the same reason.
      if (i > 0) AddRib(points[i], before, radius, true);
      AddCap(points[i], radius);
      if (i < last) AddRib(points[i], after, radius, false);
    }
  }

 private:
  Vec3 Across(Vec3 from, Vec3 to) const { return Normalize(glm::cross(_away, to - from)); }

  std::uint32_t AddVertex(Vec3 position, Vec3 normal) {
    _mesh.vertices.push_back(
        {.position = position + _shift, .normal = normal, .color = _color, .gloss = kGloss});
    return _mesh.vertices.size() - 1;
  }

  // Three vertices across the ribbon, perhaps joined to the three before them.
  void AddRib(Vec3 center, Vec3 across, float radius, bool joined) {
    // The normals point outwards at the edges and at the viewer in the middle, so the light
    // between them varies as on a tube.
    const std::uint32_t first = AddVertex(center - across * radius, -across);
    AddVertex(center, -_away);
    AddVertex(center + across * radius, across);
    if (!joined) return;
    // If this rib starts at vertex 3, the triangles are 0 1 3, 3 1 4, 1 2 4 and 4 2 5.
    for (const std::uint32_t i : {first, first + 1}) {
      _mesh.indices.insert(_mesh.indices.end(), {i - 3, i - 2, i, i, i - 2, i + 1});
    }
  }

  // Just behind the ribbon, so that it shows only where the ribbon does not.
  void AddCap(Vec3 center, float radius) {
    center += _away * radius * 0.1f;
    const std::uint32_t hub = AddVertex(center, -_away);
    for (std::uint32_t i = 0; i < kCapSides; ++i) {
      const float angle = 2 * kPi * i / kCapSides;
      const Vec3 out = _view * Vec3(std::cos(angle), std::sin(angle), 0);
      const std::uint32_t rim = AddVertex(center + out * radius, out);
      // Refers to the next rim vertex before it is added; the last triangle wraps around to the
      // first one.
      _mesh.indices.insert(_mesh.indices.end(), {hub, hub + 1 + (i + 1) % kCapSides, rim});
    }
  }

  Mesh& _mesh;
  Quat _view;
  Vec3 _away;
  Vec3 _shift;
  Color _color;
};

}  // namespace

void LineRenderer::Draw(DrawSink& sink) const {
  if (positions.empty()) return;
  _stroke.vertices.clear();
  _stroke.indices.clear();
  // The object's transform will turn the mesh again, so its rotation is taken out of the view
  // here.
  const Quat toLocal = useWorldSpace ? Quat() : glm::inverse(Object().Rotation());
  Pen pen(_stroke, toLocal * sink.ViewRotation());
  const float radius = width / 2;
  if (outlineWidth > 0) {
    // Half the radius puts the outline behind the stroke's caps too, which lie back by a tenth of
    // it.
    pen.Stroke(positions, radius + outlineWidth, outlineColor, radius / 2);
  }
  pen.Stroke(positions, radius, color, 0);

  Material surface = material;
  // Set on a copy, so that ribs and caps are kept whichever way they are wound.
  surface.doubleSided = true;
  sink.AddMesh(_stroke, useWorldSpace ? Mat4(1) : Object().LocalToWorld(), surface, kWhite);
}

}  // namespace smithereens
