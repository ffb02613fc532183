#include "content/characters/face/photo_mask.h"

#include <algorithm>

namespace smithereens {
namespace {

constexpr float kAspect = 0.75f;

// Where a framed face lies, in texture coordinates.
constexpr Vec2 kOvalCenter{0.5f, 0.51f};
constexpr Vec2 kOvalRadii{0.44f, 0.4f};
constexpr float kOpaqueShare = 0.8f;  // Of the radii; beyond it the photo fades into the skin.

constexpr float kClearance = 0.02f;
constexpr float kSuppleness = 4;  // How closely the photo follows a nose or a pair of glasses.

// The front of the head within `area`. Its corners alone would miss the middle of a flat face.
std::vector<Vec3> SampleFront(const PartLook& head, const Rect& area) {
  constexpr int kSteps = 16;
  std::vector<Vec3> points;
  for (const Shape* shape : {&head.skin, &head.ornaments, &head.trim}) {
    for (const Vertex& vertex : shape->Geometry().vertices) {
      if (vertex.position.z < 0 && area.Contains(vertex.position))
        points.push_back(vertex.position);
    }
  }
  const Relief skin(head.skin);
  for (int row = 0; row <= kSteps; ++row) {
    for (int column = 0; column <= kSteps; ++column) {
      const auto surface = skin.Find(area.min + area.Size() * Vec2(column, row) / float{kSteps});
      if (surface) points.push_back(surface->position);
    }
  }
  return points;
}

// The depth at which a cloth thrown over the points from the front comes to rest.
float DrapeDepth(const std::vector<Vec3>& points, Vec2 at) {
  float depth = 0;
  for (const Vec3& point : points) {
    const Vec2 offset = Vec2(point) - at;
    depth = std::min(depth, point.z + kSuppleness * glm::dot(offset, offset));
  }
  return depth - kClearance;
}

}  // namespace

PhotoMask::PhotoMask(const CharacterDescription& character)
    : position(0, Lerp(character.face.eyeCenter.y, character.face.mouthHeight, 0.2f), 0),
      height(1.25f * (character.skeleton.skullRadii.x + character.skeleton.skullRadii.y)) {
  const Vec2 center(position);
  const Vec2 size = Vec2(kAspect, 1) * height;
  const std::vector<Vec3> front =
      SampleFront(character.head, {center - size / 2.f, center + size / 2.f});

  constexpr int kSides = 32, kRings = 10;
  const Shape oval(GridMesh(kSides, kRings, [&](int column, int row) {
    const float reach = static_cast<float>(row) / kRings;
    const Vec2 direction = OnCircle(360.f * column / kSides) * reach;
    const Vec2 point = direction * kOvalRadii;
    return Vertex{.position = {point, DrapeDepth(front, center + point * size) / height},
                  .normal = Normalize(Vec3(direction * 0.7f, -1)),
                  .uv = kOvalCenter + point,
                  .color = WithAlpha(kWhite, InverseLerp(1, kOpaqueShare, reach))};
  }));
  mesh = oval.Turned(0, 180, 0).Share();
}

}  // namespace smithereens
