/*
 * Makes the shapes that characters are dressed in, from revolved outlines, capsules, rings and
 * strokes. Bulb leaves the painting to its caller, and the other functions that return a shape
 * paint it themselves. SetTrunk and SetForearm write into the description instead. SetTrunk reads
 * the waist height from the character's proportions, so these must be set before it is called.
 */
#include "content/characters/tailoring.h"

#include <algorithm>

namespace smithereens {

Shape Bulb(const Outline& profile, float depth, int sides) {
  float longest = 0;
  for (std::size_t i = 1; i < profile.size(); ++i)
    longest = std::max(longest, glm::distance(profile[i - 1], profile[i]));
  // An outline with a long step between two points gets a third round of smoothing, or its corners
  // would show. The step is measured before any scaling by the caller, so an outline drawn at unit
  // size counts as large.
  return Lathe(Smooth(profile, longest > 0.42f ? 3 : 2), sides).Scaled(1, 1, depth);
}

// The profile must rise from below the waist to above it. radiusAt reads the first point above a
// height and the one before it, so both have to exist.
void SetTrunk(CharacterDescription& character, const Outline& profile, float depth, Paint chest,
              Paint pelvis) {
  const float waist = character.proportions.WaistHeight();
  const Outline whole = Smooth(profile, 2);
  const auto firstAbove = [&](float height) {
    return std::ranges::find_if(whole, [=](Vec2 point) { return point.y > height; });
  };
  const auto radiusAt = [&](float height) {
    const auto next = firstAbove(height);
    // Interpolates between the two neighbours: between (0.3, 0.8) and (0.2, 1.0), a height of 0.85
    // gives 0.275.
    return Lerp(next[-1].x, next->x, InverseLerp(next[-1].y, next->y, height));
  };
  const auto above = firstAbove(waist);
  const Vec2 seam(radiusAt(waist), waist);

  // Each half reaches into the other with a dome, which fills the gap when the waist bends.
  const auto dome = [&](float direction, float room) {
    // The dome is 0.8 of the seam's radius high, but takes at most 55% of the other half's height,
    // so that it cannot poke out of the far end. A seam of 0.3 with room for 0.4 gives 0.22.
    const float reach = direction * std::min(seam.x * 0.8f, room * 0.55f);
    Outline cap{seam};
    for (Vec2 share : {Vec2(0.95f, 0.35f), {0.72f, 0.8f}, {0, 1}}) {
      const float height = waist + reach * share.y;
      // The lesser of the two radii keeps the dome under the other half's skin where the trunk
      // narrows away from the waist. The last share has radius 0, which closes the dome on the
      // axis.
      cap.emplace_back(share.x * std::min(seam.x, radiusAt(height)), height);
    }
    return cap;
  };
  Outline lower(whole.begin(), above);
  std::ranges::copy(dome(1, whole.back().y - waist), std::back_inserter(lower));
  Outline upper = dome(-1, waist - whole.front().y);
  // The dome was drawn from the seam down to its tip. Reversed, it runs upwards like the rest of
  // the outline, and its seam point meets the first point above the waist.
  std::ranges::reverse(upper);
  upper.insert(upper.end(), above, whole.end());

  // Both halves take their number of sides from the seam, so that their rings match there.
  const int sides = SidesFor(seam.x);
  character.pelvis.skin = Lathe(lower, sides).Scaled(1, 1, depth).Painted(pelvis);
  character.chest.skin = Lathe(upper, sides).Scaled(1, 1, depth).Painted(chest);
}

Shape Sausage(Proportions::Limb limb, float endRadius, Paint paint) {
  return Capsule({}, {0, -limb.length, 0}, limb.radius, endRadius).Painted(paint);
}

void SetForearm(PartLook& part, Proportions::Limb limb, Paint arm, float palmRadius, Paint hand) {
  const Vec3 palm(0, -limb.length, 0);
  // The arm stops short of the palm's centre, so that its end is buried in the hand: with a length
  // of 0.5 and a palm of 0.1 it ends at 0.42, while the palm begins at 0.4.
  part.skin = {Sausage({limb.length - palmRadius * 0.8f, limb.radius}, limb.radius * 0.88f, arm),
               Ellipsoid(Vec3(1, 1, 0.75f) * palmRadius, 12).At(palm).Painted(hand)};
  const Shape finger = Capsule({0, -0.55f, 0}, {0, -1.38f, 0}, 0.39f, 0.37f, 8).Scaled(palmRadius);
  for (float angle : {-30.f, 0.f, 30.f, 82.f}) {
    // The skin above is replaced, but the fingers are added to the ornaments that the part already
    // has, so a second call would double them.
    part.ornaments += finger.Turned(0, 0, angle).At(palm).Painted(hand);
  }
}

Shape Shoe(const Proportions& proportions, float radius, Paint paint) {
  constexpr float kFlatness = 0.82f;
  const float heelRadius = radius * 0.8f, length = proportions.footLength;
  // The radii cancel out at both ends: the heel reaches 0.28 of the length behind the ankle and
  // the toe 0.72 ahead, whatever the radius. A length of 0.5 spans 0.14 and 0.36.
  return Capsule({0, heelRadius * 1.1f, 0.28f * length - heelRadius},
                 {0, radius, radius - 0.72f * length}, heelRadius, radius)
      .Scaled(1, kFlatness, 1)
      .Turned(0, -14, 0)
      .Painted(paint);
}

Shape Band(float radius, float thickness, Paint paint) {
  return Torus(radius, thickness, kAutoSides, 6).Painted(paint);
}

Shape FurBand(float radius, float thickness, Paint paint) {
  // The thicker the band, the fewer the tufts, with three sides to each: a radius of 0.25 and a
  // thickness of 0.06 give 10 tufts and 30 sides.
  const int tufts = std::max(5, static_cast<int>(2.6f * radius / thickness));
  return Torus(radius, thickness, 3 * tufts, thickness > 0.1f ? 8 : 6)
      .Warped([&](Vec3 point) {
        const Vec3 core = Normalize(Vec3(point.x, 0, point.z)) * radius;
        // Swells and shrinks the tube by 12% about its centre line. The whole number of waves
        // makes the lumps join up where atan2 jumps from pi to -pi.
        return core + (point - core) * (1 + 0.12f * std::cos(tufts * std::atan2(point.z, point.x)));
      })
      .Painted(paint);
}

Shape Blush(Vec2 at, float radius, std::uint32_t color) {
  return Oval(radius, radius * 0.65f).At(at.x, at.y).Paired().Painted(Matt(color));
}

Shape Stitches(const Outline& seam, float spacing) {
  Shape stitches;
  for (std::size_t i = 1; i < seam.size(); ++i) {
    const Vec2 along = seam[i] - seam[i - 1];
    const Vec2 across = Normalize(Vec2(-along.y, along.x)) * 0.035f;
    const int count = std::max(1, static_cast<int>(glm::length(along) / spacing));
    for (int k = 0; k < count; ++k) {
      // Stitches sit in the middle of equal shares, so none falls on a corner. A side of 0.5 at a
      // spacing of 0.11 gets four, at 0.0625, 0.1875, 0.3125 and 0.4375.
      const Vec2 at = seam[i - 1] + along * ((k + 0.5f) / count);
      stitches += Stroke({at - across, at + across}, 0.02f);
    }
  }
  return stitches.Painted(Matt(0x4A2420));
}

Shape Patch(Vec2 size, Paint paint) {
  Outline border = RectangleOutline(size);
  // Stitches sews only between neighbouring points, so without the first corner repeated the last
  // side would stay bare.
  border.push_back(border.front());
  return Layers({Fill(RectangleOutline(size, 0.03f)).Painted(paint), Stitches(border)});
}

Shape BowTie(float size, Paint paint) {
  const Shape wing = Capsule({0.2f, 0, 0}, {0.72f, 0, 0}, 0.14f, 0.42f, 10).Scaled(1, 1, 0.5f);
  return (wing.Paired() + Ball(0.24f, 8).At(0, 0, -0.1f)).Scaled(size).Painted(paint);
}

Shape Flower(int petals, float radius, Paint petal, Paint heart) {
  const Shape leaf =
      Ellipsoid(Vec3(0.3f, 0.48f, 0.13f) * radius, 8).At(0, radius * 0.55f).Turned(-16, 0, 0);
  // The petal is moved out and tilted before it is ringed, so that all lean alike about the
  // centre. The heart covers their inner ends.
  return {leaf.Ringed(petals, kForward).Painted(petal),
          Ellipsoid(Vec3(0.32f, 0.32f, 0.22f) * radius).At(0, 0, -0.14f * radius).Painted(heart)};
}

}  // namespace smithereens
