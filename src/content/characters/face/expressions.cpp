/*
 * Draws eyes and mouths as flat layered shapes, for the skin and for the skull beneath. An
 * expression is first looked up as a pose, a handful of numbers, which is then combined with the
 * character's face style. Most shapes are openings, functions giving the lowest and highest y at
 * each x; they are intersected to clip pupils to eyelids or teeth to lips, and finally filled as a
 * strip of mesh. Layers are listed from back to front. Skull drawings are made near real size and
 * then scaled to a skull of unit radius.
 */
#include "content/characters/face/expressions.h"

#include <algorithm>

#include "engine/geometry/modelling.h"

namespace smithereens {
namespace {

constexpr Paint kShine = Glowing(0xFFFFFF);
constexpr Paint kEnamel{kWhite, 0, 0.8f};
constexpr Paint kTongue{Rgb(0xFF6F80), 0, 0.5f};

// An opening between two curves, such as eyelids or lips: (lowest, highest) y for each x.
using Opening = std::function<Vec2(float x)>;

// A squareness of 2 gives an ellipse and higher values a boxier shape: with unit radii, at x 0.6,
// half the height is 0.8 for 2 and about 0.97 for 4. Beyond the ends the opening has no height,
// because `across` is held at 1. Both radii.x and squareness must be above zero.
Opening OvalOpening(Vec2 center, Vec2 radii, float squareness = 2) {
  return [=](float x) {
    const float across = std::min(std::abs(x - center.x) / radii.x, 1.f);
    const float half = radii.y * std::pow(1 - std::pow(across, squareness), 1 / squareness);
    return Vec2(center.y - half, center.y + half);
  };
}

// Where the two do not meet, the lowest comes out above the highest; FillOpening deals with that.
Opening Overlap(Opening a, Opening b) {
  return [=](float x) { return Vec2(std::max(a(x).x, b(x).x), std::min(a(x).y, b(x).y)); };
}

Shape FillOpening(const Opening& opening, float middle, float radius, Paint paint) {
  const int steps = std::max(5, SidesFor(2 * radius) / 2);
  return Shape(GridMesh(steps, 1,
                        [&](int column, int row) {
                          // Columns are spaced by angle, so they crowd towards both ends, where an
                          // oval curves most: six steps over a unit radius fall at -1, -0.87,
                          // -0.5, 0, 0.5, 0.87 and 1.
                          const float x = middle - radius * OnCircle(180.f * column / steps).x;
                          const Vec2 span = opening(x);
                          // A crossed span such as (0.3, 0.1) shrinks to its midpoint, 0.2, so the
                          // strip has no height there instead of turning inside out.
                          const float y = span.x < span.y ? span[row] : (span.x + span.y) / 2;
                          return Vertex{{x, y, 0}, -kForward};
                        }))
      .Painted(paint);
}

Shape OvalWithin(const Opening& opening, Vec2 center, Vec2 radii, Paint paint,
                 float squareness = 2) {
  return FillOpening(Overlap(opening, OvalOpening(center, radii, squareness)), center.x, radii.x,
                     paint);
}

// Eyes are drawn about the origin; `side` is -1 or 1 and points away from the nose.

enum class EyeForm { Open, Shut, Squeezed, Crossed };

struct EyePose {
  EyeForm form = EyeForm::Open;
  float size = 1;
  float lid = 0;     // The share covered from above.
  float squint = 0;  // The share covered from below.
  // Scales iris and pupil. Exactly 1 also means calm: a bead eye stays solid only at that value,
  // and a skull's eye shows glints instead of a small dot.
  float pupil = 1;
  Vec2 gaze;  // In radii.
  float browLift = 0;
  float worry = 0;  // Raises the brow's inner end.
  bool weeps = false;
};

// `side` matters only for the lopsided expressions, where one eye is lidded or squeezed. A gaze is
// not mirrored, so both eyes look the same way.
EyePose PoseOfEye(Expression expression, float side) {
  using enum EyeForm;
  switch (expression) {
    case Expression::Happy:
      return {};
    case Expression::Cheeky:
      return side < 0 ? EyePose{.lid = 0.19f, .browLift = -0.05f, .worry = -0.25f}
                      : EyePose{.size = 1.04f, .browLift = 0.025f};
    case Expression::Content:
      return {.squint = 0.17f, .gaze = {0, 0.08f}, .worry = 0.25f};
    case Expression::Wailing:
      return {.form = Squeezed, .browLift = -0.04f, .worry = 1, .weeps = true};
    case Expression::Startled:
      return {.size = 1.12f, .pupil = 0.42f, .browLift = 0.03f, .worry = 0.9f};
    case Expression::Wincing:
      return side < 0 ? EyePose{.form = Squeezed, .browLift = -0.08f, .worry = -0.8f}
                      : EyePose{.size = 1.08f, .pupil = 0.62f, .worry = 1};
    case Expression::KnockedOut:
      return {.form = Crossed, .browLift = -0.03f, .worry = 0.6f};
    case Expression::Blink:
      return {.form = Shut, .browLift = -0.03f};
    case Expression::Glance:
      return {.gaze = {0.26f, 0.1f}, .browLift = 0.015f};
  }
  return {};
}

Shape ClosedEye(EyeForm form, float radius, float side) {
  const float width = 0.02f + radius * 0.22f;
  if (form == EyeForm::Shut) return Stroke(Bow({-radius, 0}, {radius, 0}, -0.35f * radius), width);
  const float reach = radius * 0.72f;
  // One diagonal and its mirror image make the cross.
  if (form == EyeForm::Crossed) return Stroke({Vec2(-reach), Vec2(reach)}, width).Paired();
  // The stroke runs from the outer top corner to the inner side at mid-height; with its reflection
  // below it forms an arrowhead pointing at the nose.
  const Shape upper =
      Stroke(Bow({side * reach, reach * 0.85f}, {-side * reach, 0}, 0.01f, 2), width);
  return upper + upper.Scaled(1, -1, 1);
}

// Offsets and sizes are shares of the pupil, a large glint at the upper left and a small one at
// the lower right. They are the same for both eyes, as if lit from one place.
Shape Glints(const Opening& opening, Vec2 at, Vec2 pupil) {
  return {OvalWithin(opening, at + pupil * Vec2(-0.42f, 0.48f), pupil * Vec2(0.46f, 0.42f), kShine),
          OvalWithin(opening, at + pupil * Vec2(0.5f, -0.52f), pupil * Vec2(0.22f, 0.19f), kShine)};
}

Shape OpenEye(const FaceStyle& style, const EyePose& pose, float side) {
  // Even a bead shows its white in a fright.
  const bool isBead = style.eyeKind == EyeKind::Bead && pose.pupil == 1;
  const bool bulges = style.eyeKind == EyeKind::Bead && !isBead;
  // A frightened bead eye grows twice: when startled, 1.12 * 1.2 makes it about 1.34 times its
  // usual size.
  const Vec2 radii = style.eyeRadii * pose.size * (bulges ? 1.2f : 1);
  const auto lids = [&](float margin) -> Opening {
    // Captures by value, because the returned opening outlives this call.
    const Opening between = [=](float x) {
      const float curve = x * x / radii.x;
      // With no lid or squint these limits lie on or outside the oval and cut nothing. A lid of
      // 0.19 lowers the middle of the upper edge to 0.62 of the radius, and a little further
      // towards the corners.
      return Vec2(radii.y * (2 * pose.squint - 1) - margin * 0.7f - 0.3f * curve,
                  radii.y * (1 - 2 * pose.lid) + margin * 1.6f - pose.lid * curve);
    };
    return Overlap(between, OvalOpening({0, margin * 0.6f}, radii + margin * Vec2(1, 1.3f)));
  };
  const Opening open = lids(0);
  // The coloured oval sits low and the dark one over it slightly higher, so only a crescent of
  // iris shows along the bottom.
  if (isBead) {
    const Vec2 at = pose.gaze * radii;
    return Layers(
        {FillOpening(open, 0, radii.x, Matt(kFaceInk)),
         OvalWithin(open, radii * Vec2(0, -0.42f), radii * Vec2(0.66f, 0.44f), Matt(style.iris)),
         OvalWithin(open, radii * Vec2(0, -0.05f), radii * Vec2(0.68f, 0.58f), Matt(kFaceInk)),
         Glints(open, at, radii * 0.74f)});
  }
  constexpr float kRim = 0.015f;
  // Draws both pupils 0.14 of a radius towards the nose. Looking aside weakens this: with a gaze
  // of 0.26 it falls to about 0.07, so that the eyes do not cross.
  const Vec2 at = (pose.gaze + Vec2(-0.14f * side * (1 - pose.gaze.x * 2), -0.04f)) * radii;
  const Vec2 iris = radii * 0.7f * pose.pupil;
  // The outline is the same opening with a margin, filled behind the white so that only its edge
  // shows.
  return Layers({FillOpening(lids(kRim), 0, radii.x + kRim, Matt(style.line)),
                 FillOpening(open, 0, radii.x, Glowing(style.white)),
                 OvalWithin(open, at, iris, Paint(Rgb(style.iris), 0, 0.6f)),
                 OvalWithin(open, at + Vec2(0, iris.y * 0.08f), iris * 0.77f, Matt(kFaceInk)),
                 Glints(open, at, iris * 0.77f)});
}

Shape Tear(float size) {
  const Outline drop =
      Smooth({{0, 1}, {0.5f, -0.1f}, {0.36f, -0.66f}, {-0.36f, -0.66f}, {-0.5f, -0.1f}, {0, 1}}, 2);
  // The path starts and ends at the tip, which keeps that point sharp through smoothing; the
  // repeated point is then dropped, since a filled outline closes itself.
  return Fill({drop.begin() + 1, drop.end()}).Scaled(size, size, 1).Painted(Glowing(0xA8E8FF));
}

Shape Eye(const FaceStyle& style, const EyePose& pose, float side) {
  const Vec2 radii = style.eyeRadii;
  // Brows, tears and closed eyes keep a readable size even when the eyes are small: a radius of
  // 0.092 counts as 0.125 here.
  const float span = std::max(radii.x, 0.125f);
  Shape eye = pose.form == EyeForm::Open ? OpenEye(style, pose, side)
                                         : ClosedEye(pose.form, span, side).Painted(Matt(kFaceInk));
  if (style.lashes && pose.form == EyeForm::Open) {
    for (float angle : {14.f, 40.f}) {
      const Vec2 root = radii * pose.size * OnCircle(angle) * Vec2(side, 1);
      eye += Stroke({root, root * 1.25f + Vec2(side, 1) * 0.018f}, 0.022f).Painted(Matt(kFaceInk));
    }
  }
  if (style.brows) {
    const float height = radii.y + style.browGap + pose.browLift;
    // Full worry puts the inner end at height + 0.06 and the outer at height - 0.055; a negative
    // value tips the brow the other way, into a frown.
    const Vec2 inner(-side * span * 0.5f, height + 0.02f + pose.worry * 0.04f);
    const Vec2 outer(side * span * 0.72f, height - 0.025f - pose.worry * 0.03f);
    // Worry flattens the arch and finally bends it slightly the other way, from 0.03 to -0.015; a
    // frown leaves it alone.
    const float arch = 0.03f - 0.045f * std::max(pose.worry, 0.f);
    eye += Stroke(Bow(inner, outer, arch, 5), style.browWidth).Painted(Matt(*style.brows));
  }
  if (pose.weeps)
    eye += Tear(0.08f).Turned(0, 0, side * 28).At(side * span * 1.15f, -span * 1.05f, -0.008f);
  return eye.At(side * style.eyeCenter.x, style.eyeCenter.y);
}

// All lengths are in mouth radii.
struct MouthPose {
  float width = 1;
  float rise = 0;  // Of the upper lip.
  float drop = 0;  // Of the lower lip.
  // Raises the corners relative to the middle; negative values turn them down.
  float smile = 0;
  float tilt = 0;
  float shift = 0;  // Up.
  bool gritted = false;
};

MouthPose PoseOfMouth(Expression expression) {
  switch (expression) {
    case Expression::Cheeky:
      return {.width = 0.92f, .drop = 0.62f, .smile = 0.3f, .tilt = 0.2f};
    case Expression::Content:
      return {.width = 0.78f, .drop = 0.5f, .smile = 0.3f, .shift = -0.05f};
    case Expression::Wailing:
      return {.width = 0.9f, .rise = 0.62f, .drop = 0.3f, .smile = -0.25f, .shift = -0.45f};
    case Expression::Startled:
      return {.width = 0.46f, .rise = 0.5f, .drop = 0.5f, .shift = -0.35f};
    case Expression::Wincing:
      return {.rise = 0.33f,
              .drop = 0.3f,
              .smile = -0.16f,
              .tilt = -0.12f,
              .shift = -0.25f,
              .gritted = true};
    default:
      return {.rise = 0.06f, .drop = 0.82f, .smile = 0.24f};
  }
}

// The oval has a height of 1 either way, so drop and rise scale its lower and upper halves
// separately. At x 0, with a radius of 0.22, a drop of 0.82 and a rise of 0.06, the mouth opens
// from about -0.18 to 0.013. Smile bends both lips by the square of the distance from the middle.
Opening Lips(const MouthPose& pose, float radius, float squareness, float margin) {
  const Opening oval = OvalOpening({}, {pose.width * radius + margin, 1}, squareness);
  return [=](float x) {
    const float across = x / (pose.width * radius);
    const float middle = radius * (pose.shift + pose.smile * across * across) + pose.tilt * x;
    return middle + oval(x) * (radius * Vec2(pose.drop, pose.rise) + margin);
  };
}

Shape Bars(const Opening& opening, float radius, int count, float overshoot, float width) {
  Shape bars;
  for (int i = 0; i < count; ++i) {
    // Divides the width into count + 1 gaps, leaving the ends free: three bars stand at -0.5, 0
    // and 0.5 of the radius.
    const float x = radius * (2 * (i + 1.f) / (count + 1) - 1);
    bars += Stroke({{x, opening(x).x - overshoot}, {x, opening(x).y + overshoot}}, width);
  }
  return bars;
}

Shape UpperTeeth(Teeth teeth, const Opening& open, float halfWidth, float radius) {
  const auto tooth = [&](float x, float half, float length) {
    // Centred on the upper lip and clipped to the mouth, so only the lower half shows and `length`
    // is what hangs down.
    return OvalWithin(open, {x, open(x).y}, {half, length}, kEnamel, 4);
  };
  switch (teeth) {
    case Teeth::Buck:
      return tooth(-0.2f * radius, 0.18f * radius, 0.55f * radius) +
             tooth(0.2f * radius, 0.18f * radius, 0.55f * radius);
    case Teeth::Single:
      return tooth(0.3f * halfWidth, 0.16f * radius, 0.27f * radius);
    case Teeth::Stitches:
      return {};
    default:
      break;
  }
  const Opening depth = OvalOpening({}, {0.68f * halfWidth, 0.24f * radius}, 3);
  // Follows the curve of the upper lip and hangs from it by the depth of a squarish oval; the
  // overlap with `open` stops the teeth at the lower lip.
  const Opening row = [&](float x) { return Vec2(open(x).y + depth(x).x, open(x).y); };
  return FillOpening(Overlap(row, open), 0, 0.68f * halfWidth, kEnamel);
}

Shape LollingTongue(float radius) {
  // Cuts the oval off flat at the top, where the tongue leaves the mouth; -10 is simply far below
  // any tongue.
  const Opening belowLip = [](float) { return Vec2(-10, 0); };
  return Layers({OvalWithin(belowLip, {}, Vec2(0.36f, 0.78f) * radius, kTongue, 2.6f),
                 Stroke({{0, 0}, {0, -0.42f * radius}}, 0.07f * radius).Painted(Matt(0xD8405E))})
      .Turned(0, 0, 10);
}

Shape SlackMouth(const FaceStyle& style) {
  const float radius = style.mouthRadius;
  Outline lip =
      Smooth({{-0.8f, -0.3f}, {-0.42f, -0.1f}, {0, -0.2f}, {0.42f, -0.1f}, {0.8f, -0.16f}});
  for (Vec2& point : lip) point *= radius;
  return Layers({LollingTongue(radius).At(0.28f * radius, -0.15f * radius),
                 Stroke(lip, 0.045f).Painted(Matt(kFaceInk))});
}

// Takes the pose by value, since some kinds of teeth reshape it before the lips are worked out.
// The rim is drawn first and a little larger, so that it outlines whatever covers it.
Shape OpenMouth(const FaceStyle& style, MouthPose pose) {
  constexpr float kRim = 0.012f;
  const bool isGrille = style.teeth == Teeth::Grille;
  if (isGrille) pose.rise *= 0.6f, pose.drop *= 0.66f, pose.smile *= 0.6f, pose.shift *= 0.6f;
  // A stitched smile is almost a closed seam: a drop of 0.82 becomes about 0.1 and the corners
  // rise. Smile only grows here, so the same test further down still holds. Without a smile the
  // mouth opens as usual, with no teeth.
  if (style.teeth == Teeth::Stitches && pose.smile > 0)
    pose.rise = 0.02f, pose.drop *= 0.12f, pose.smile += 0.14f, pose.shift -= 0.22f;
  const float radius = style.mouthRadius, halfWidth = pose.width * radius;
  const float squareness = isGrille ? 5 : pose.gritted ? 3 : 2;
  const Opening open = Lips(pose, radius, squareness, 0);
  // The half-width grows by the same margin as the lips, so the rim also closes round the corners.
  const Shape rim = FillOpening(Lips(pose, radius, squareness, isGrille ? 2 * kRim : kRim), 0,
                                halfWidth + (isGrille ? 2 * kRim : kRim), Matt(style.line));
  if (pose.gritted || isGrille) {
    return Layers({rim, FillOpening(open, 0, halfWidth, kEnamel),
                   Bars(open, halfWidth, 3, 0, 0.02f).Painted(Matt(style.line))});
  }
  if (style.teeth == Teeth::Stitches && pose.smile > 0)
    return (rim + Bars(open, halfWidth, 4, 0.04f, 0.024f)).Painted(Matt(style.line));
  return Layers({rim, FillOpening(open, 0, halfWidth, Matt(style.throat)),
                 OvalWithin(open, {0, open(0).x + 0.1f * radius},
                            {0.55f * halfWidth, 0.27f * radius}, kTongue),
                 UpperTeeth(style.teeth, open, halfWidth, radius)});
}

// Skulls are drawn at about their real size, which decides how round their curves are.
constexpr float kSkullRadius = 0.55f;
constexpr Vec2 kSocket{0.225f, 0.05f};
constexpr Vec2 kSocketRadii{0.148f, 0.172f};
constexpr float kGrinHeight = -0.3f;
constexpr float kAboveSkullFeatures = -0.012f;

// Depth is left unscaled, as z only keeps the layers apart.
Shape ToUnitSkull(const Shape& drawing) {
  return drawing.Scaled(1 / kSkullRadius, 1 / kSkullRadius, 1);
}

}  // namespace

Shape DrawEyes(const FaceStyle& style, Expression expression) {
  return Eye(style, PoseOfEye(expression, -1), -1) + Eye(style, PoseOfEye(expression, 1), 1);
}

Shape DrawMouth(const FaceStyle& style, Expression expression) {
  const Shape mouth = expression == Expression::KnockedOut
                          ? SlackMouth(style)
                          : OpenMouth(style, PoseOfMouth(expression));
  return mouth.At(0, style.mouthHeight);
}

Shape DrawSkull(Teeth teeth) {
  const Paint hollow = Matt(kFaceInk);
  // The last dark oval sits 0.04 higher than the purple one, leaving a purple crescent at the
  // bottom of the socket.
  const Shape socket =
      Layers({Oval(kSocketRadii.x, kSocketRadii.y).Painted(hollow),
              Fill(OvalOutline({0.115f, 0.125f}, 14)).At(0, -0.03f).Painted(Matt(0x5B3570)),
              Fill(OvalOutline({0.12f, 0.125f}, 14)).At(0, 0.01f).Painted(hollow)});
  const Shape nose = Fill(HeartOutline(0.095f)).Turned(0, 0, 180).At(0, -0.15f).Painted(hollow);
  // A pose measures in mouth radii, so the height is divided by the radius, 0.21, that Lips
  // multiplies by again.
  const Opening grin = Lips(
      {.rise = 0.05f, .drop = 0.55f, .smile = 0.2f, .shift = kGrinHeight / 0.21f}, 0.21f, 2, 0);
  Shape row;
  for (float x : {0.038f, 0.114f}) {
    const float length = teeth == Teeth::Buck && x < 0.1f ? 0.14f : 0.066f;
    // Hangs each tooth from 0.006 above the upper lip whatever its length. Pairing the two makes
    // four, and with buck teeth only the middle pair is longer.
    row += Fill(RectangleOutline({0.064f, length}, 0.018f)).At(x, grin(x).y + 0.006f - length / 2);
  }
  return ToUnitSkull({socket.At(kSocket.x, kSocket.y).Paired(), nose,
                      FillOpening(grin, 0, 0.21f, hollow),
                      row.Paired().At(0, 0, -0.009f).Painted(kEnamel)});
}

Shape DrawSkullEyes(Expression expression) {
  Shape eyes;
  for (float side : {-1.f, 1.f}) {
    const EyePose pose = PoseOfEye(expression, side);
    // With the eye open, a shrunken pupil becomes a dot, 0.07 * 0.42, or about 0.03, when
    // startled; otherwise two glints shift slightly with the gaze. All are painted as shine, to
    // stand out against the dark socket.
    const Shape eye =
        pose.form != EyeForm::Open ? ClosedEye(pose.form, 0.1f, side)
        : pose.pupil < 1           ? Disc(0.07f * pose.pupil)
                         : Glints(OvalOpening({}, kSocketRadii), pose.gaze * 0.15f, {0.11f, 0.13f});
    eyes += eye.At(side * kSocket.x, kSocket.y, kAboveSkullFeatures).Painted(kShine);
  }
  return ToUnitSkull(eyes);
}

// Adds to the skull's fixed grin instead of replacing it, so an empty shape means that the grin
// alone is right. The gape is set only 0.002 forward, less than the 0.009 of the skull's teeth, to
// leave them in front.
Shape DrawSkullMouth(Expression expression) {
  switch (expression) {
    case Expression::Wailing:
    case Expression::Startled: {
      const Opening gape = OvalOpening({0, kGrinHeight - 0.07f}, {0.175f, 0.1f});
      return ToUnitSkull(
          Layers({FillOpening(gape, 0, 0.175f, Matt(kFaceInk)),
                  OvalWithin(gape, {0, kGrinHeight - 0.16f}, {0.09f, 0.05f}, kTongue)})
              .At(0, 0, -0.002f));
    }
    case Expression::KnockedOut:
      return ToUnitSkull(LollingTongue(0.18f).At(0.05f, kGrinHeight - 0.055f, kAboveSkullFeatures));
    default:
      return {};
  }
}

}  // namespace smithereens
