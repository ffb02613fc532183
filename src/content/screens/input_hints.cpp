/*
 * Builds the animated hints that show the player how to tap, hold, swipe and draw. For each row of
 * a table, AddHint creates a node at the touch point and calls the row's function, which adds the
 * pictures and fills an animation clip. Tracks find their objects by name, so the name in a track
 * must match the name of the child it moves. The finished clip goes to the hint's own animator,
 * and the hint is hidden until a tutorial shows it. Clips loop, so each motion has to end in the
 * state in which it began.
 */
#include "content/screens/hud.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "screens/tutorials/input_tutorial.h"

namespace smithereens {
namespace {

constexpr Vec2 kTouch{560, 1130};  // Where the fingertip rests.
constexpr float kSwipeReach = 230;
constexpr float kLoopRadius = 170;
constexpr int kLoopDots = 18;

// Tracks repeat with the clip, so their times lie within its length.
AnimationTrack Sizing(std::string object, Curve<> size) {
  // One curve value drives all three axes. The curve is captured by copy, because the track lives
  // on after the function that described it has returned.
  return {std::move(object), Channel::Scale, [size](float time) { return Vec3(size(time)); }};
}

AnimationTrack Moving(std::string object, std::function<Vec2(float)> offset) {
  return {std::move(object), Channel::Position,
          [offset](float time) { return Vec3(offset(time), 0); }};
}

// `lift` is 0 with the finger on the glass and 1 with it raised.
void AddHand(UiNode pointer, AnimationClip& clip, const Curve<>& lift) {
  // The box and the pivot together put the fingertip on kTouch: 452 + 0.435 * 248 is about 560
  // across, and 1110 + 0.08 * 248 about 1130 down, as the pivot counts from the lower edge.
  // Turning and scaling then leave the tip in place. Change the picture and both need new numbers.
  const UiNode hand =
      AddImage(pointer, "Hand", {kTouch.x - 108, kTouch.y - 20, 248, 248}, IconSprite("hand"));
  hand.SetPivot({0.435f, 0.92f});
  hand.Turn(-28);
  clip.tracks.push_back(Moving("Hand", [lift](float time) { return Vec2(26, -34) * lift(time); }));
  // The hand grows as it comes nearer to the viewer: 0.94 on the glass and 1.14 when raised.
  clip.tracks.push_back(
      {"Hand", Channel::Scale, [lift](float time) { return Vec3(0.94f + 0.2f * lift(time)); }});
}

void AddRing(UiNode parent, std::string name, float size, float alpha) {
  AddImage(parent, std::move(name), UiBox::Around(kTouch, size, size),
           Skins::Ring({WithAlpha(kWhite, alpha)}, 9));
}

void DescribeTap(UiNode hint, AnimationClip& clip) {
  clip.length = 0.8f;
  AddRing(hint, "Inner", 104, 0.95f);
  AddRing(hint, "Outer", 168, 0.55f);
  // This assignment replaces the whole track list, so it must come before AddHand, which appends
  // to it. The rings start as the finger lands at 0.2 and are back at zero by 0.79, just before
  // the clip of 0.8 repeats.
  clip.tracks = {Sizing("Inner", {{0.19f, 0}, {0.35f, 1}, {0.62f, 1.1f}, {0.75f, 0}}),
                 Sizing("Outer", {{0.22f, 0}, {0.42f, 1}, {0.66f, 1.2f}, {0.79f, 0}})};
  AddHand(hint, clip, {{0, 1}, {0.2f, 0}, {0.35f, 0}, {0.65f, 1}});
}

void DescribeHold(UiNode hint, AnimationClip& clip) {
  clip.length = 2.2f;
  AddImage(hint, "Charge", UiBox::Around(kTouch, 210, 210),
           Skins::Flat({WithAlpha(Palette::kNeutral.face.top, 0.8f)}, kFullyRound));
  AddRing(hint, "Ring", 220, 0.95f);
  // The charge fills up by 1.6 while the finger stays down until 1.8. Both pictures are gone at
  // 1.95 and the hand is up at 2.05, which leaves a short pause before the clip repeats at 2.2.
  clip.tracks = {Sizing("Charge", {{0.25f, 0}, {1.6f, 1}, {1.8f, 1}, {1.95f, 0}}),
                 Sizing("Ring", {{0.2f, 0}, {0.35f, 1}, {1.8f, 1}, {1.95f, 0}})};
  AddHand(hint, clip, {{0, 1}, {0.25f, 0}, {1.8f, 0}, {2.05f, 1}});
}

void DescribeSwipe(UiNode hint, AnimationClip& clip) {
  clip.length = 1.6f;
  // The extra 60 equals the track's height, so at either end of the swipe the fingertip rests on
  // the centre of the rounded cap.
  AddImage(hint, "Track", UiBox::Around(kTouch, 2 * kSwipeReach + 60, 60),
           Skins::Flat({WithAlpha(kWhite, 0.4f)}, kFullyRound));
  const UiNode pointer = hint.Child("Pointer");
  AddRing(pointer, "Ring", 104, 0.95f);
  // One full sine wave fits the clip, so the loop has no jump: 230 to the right at 0.4, back in
  // the middle at 0.8, 230 to the left at 1.2. The period is copied because AddHint later moves
  // the clip away. Ring and hand are children of the pointer and travel together.
  clip.tracks = {Moving("Pointer", [period = clip.length](float time) {
    return Vec2(kSwipeReach * std::sin(2 * kPi * time / period), 0);
  })};
  AddHand(pointer, clip, {});
}

// The finger goes once round, and leaves a dotted line.
void DescribeDrawing(UiNode hint, AnimationClip& clip) {
  constexpr float kStart = 0.25f, kEnd = 1.65f;
  const auto onLoop = [](float share) { return PointOnCircle(360 * share, kLoopRadius); };
  clip.length = 2.3f;
  for (int dot = 0; dot < kLoopDots; ++dot) {
    const float share = 1.f * dot / kLoopDots;
    // A dot appears when the finger gets there, as the pointer track maps time back to the same
    // share. Dot 9 has share 0.5 and time 0.95. The last dot is full size at about 1.67, well
    // before they shrink together from 2.05.
    const float time = Lerp(kStart, kEnd, share);
    const std::string name = fmt::format("Dot{}", dot);
    // Boxes measure y downwards but the position track measures it upwards, so y is flipped here.
    // Otherwise the dots would mirror the finger's path.
    AddImage(hint, name, UiBox::Around(kTouch + onLoop(share) * Vec2(1, -1), 40, 40),
             Skins::Outlined({kWhite}));
    clip.tracks.push_back(Sizing(name, {{time, 0}, {time + 0.1f, 1}, {2.05f, 1}, {2.25f, 0}}));
  }
  // Share 1 is the same point as share 0, so the finger ends where it started.
  clip.tracks.push_back(
      Moving("Pointer", [onLoop](float time) { return onLoop(InverseLerp(kStart, kEnd, time)); }));
  AddHand(hint.Child("Pointer"), clip, {{0, 1}, {kStart, 0}, {kEnd, 0}, {1.9f, 1}});
}

struct Hint {
  InputTutorialId id;
  const char* name;
  const char* caption;
  // Creates the pictures under the hint and must set both the clip's length and its tracks.
  void (*describe)(UiNode hint, AnimationClip& clip);
};

constexpr Hint kHints[] = {
    {InputTutorialId::Tap, "TapHint", "TAP!", DescribeTap},
    {InputTutorialId::Hold, "HoldHint", "HOLD!", DescribeHold},
    {InputTutorialId::HoldAndSwipe, "SwipeHint", "SWIPE!", DescribeSwipe},
    {InputTutorialId::Draw, "DrawHint", "DRAW!", DescribeDrawing},
};

BaseInputTutorial& AddHint(UiNode parent, const Hint& hint) {
  // A node without size at the touch point, so offsets of zero in the tracks mean the finger's
  // resting place.
  const UiNode node = parent.Child(hint.name, UiBox::Around(kTouch, 0, 0));
  AnimationClip clip{.name = hint.name};
  hint.describe(node, clip);
  AddText(node, "Caption", UiBox::Around({820, 1400}, 320, 100), hint.caption, LightText(72));

  auto& tutorial = node.Add<BaseInputTutorial>();
  tutorial.id = hint.id;
  tutorial.canvas = node.Add<Canvas>();
  tutorial.animator = node.Add<Animator>();
  // The clip is moved into the controller, so it has to be complete by now and must not be used
  // afterwards.
  tutorial.animator->controller =
      std::make_shared<AnimatorController>(AnimatorController{.clips = {std::move(clip)}});
  // Comes last, when the canvas and the animator are already in place.
  tutorial.HideTutorial();
  return tutorial;
}

}  // namespace

std::vector<Ref<BaseInputTutorial>> AddInputHints(UiNode screen) {
  std::vector<Ref<BaseInputTutorial>> hints;
  for (const Hint& hint : kHints) hints.push_back(AddHint(screen, hint));
  return hints;
}

}  // namespace smithereens
