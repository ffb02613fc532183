/*
 * Exercises the small shared helpers, most of them through real scene objects in a test world.
 * Plain values such as enumerations, times and vectors are checked directly, while the helpers for
 * objects, layout, animation, cameras and injection act on components made for the purpose.
 * Several checks need frames to pass between an action and its result, as with a destroyed object
 * or an awaited clip. Many of the expected numbers are derived from the setup just above them, so
 * the two must change together.
 */
#include "core/flow/late_injection.h"
#include "core/helpers/collection_extensions.h"
#include "core/helpers/enum_utility.h"
#include "core/helpers/gizmos.h"
#include "core/helpers/object_extensions.h"
#include "core/helpers/screen_fitting.h"
#include "core/helpers/time_extensions.h"
#include "core/helpers/ui_extensions.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/platform/device/haptics.h"
#include "engine/scene/camera.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/locations/location_id.h"
#include "support/ui_test.h"

namespace smithereens {

namespace {

using namespace std::chrono_literals;
using HelpersTest = WorldTest;

TEST_F(HelpersTest, EnumerationsAreListedAndNamedAcrossTheirGaps) {
  using enum LocationId;
  EXPECT_TRUE(std::ranges::equal(EnumUtility::GetValues<LocationId>(),
                                 std::array{Basement, Space, DeathCell, Forest, Backroom}));
  EXPECT_EQ(EnumUtility::GetName(DeathCell), "DeathCell");
  EXPECT_EQ(EnumUtility::Parse<LocationId>("Forest"), Forest);
  EXPECT_FALSE(EnumUtility::Parse<LocationId>(""));
  // None of these numbers has an enumerator, and the answer is an empty name and not an error.
  for (const int number : {-1, 1, 99}) EXPECT_EQ(EnumUtility::GetName(LocationId{number}), "");
  EXPECT_EQ(EnumUtility::GetValues<HapticPresetType>().front(), HapticPresetType::None);
  EXPECT_EQ(EnumUtility::GetName(HapticPresetType::None), "None");
}

TEST_F(HelpersTest, ARandomPickReachesEveryElementAlike) {
  std::array<int, 3> picks{};
  // 3000 picks give about 1000 for each element, with a standard deviation near 26, so the limits
  // of 900 and 1100 leave almost four deviations on either side. A list has no random access, so
  // the pick must work by stepping through it.
  for (int i = 0; i < 3000; ++i)
    ++picks[CollectionExtensions::Random(std::list{0, 1, 2}, world.Random())];
  EXPECT_THAT(picks, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
  // An empty collection has nothing to return, so the pick throws.
  EXPECT_THROW(CollectionExtensions::Random(std::vector<int>(), world.Random()), Error);
}

TEST_F(HelpersTest, ListNeighboursWrapAround) {
  const std::list ring{1, 2, 3};
  // The last element's next is the first, and the first element's previous is the last.
  EXPECT_EQ(LinkedListExtensions::GetNextFor(ring, 3), 1);
  EXPECT_EQ(LinkedListExtensions::GetPreviousFor(ring, 1), 3);
}

TEST_F(HelpersTest, TimesAreTruncatedAndWrap) {
  EXPECT_EQ(DateTimeExtensions::UnixTimeToSeconds(UtcTime(999ms)), 0);
  // Truncation goes towards zero, where rounding down would give -1.
  EXPECT_EQ(DateTimeExtensions::UnixTimeToSeconds(UtcTime(-500ms)), 0);
  // 3725.9 is one hour, two minutes and five seconds, and the fraction is dropped, not rounded.
  EXPECT_EQ(TimeExtensions::ToHoursMinutesSeconds(3725.9f), "01:02:05");
  // 90000 seconds are 25 hours, and the hours wrap at 24. The minutes below wrap in the same way:
  // 3725 seconds are 62 minutes, shown as 02.
  EXPECT_EQ(TimeExtensions::ToHoursMinutesSeconds(90000), "01:00:00");
  EXPECT_EQ(EngineExtensions::ToMinutesSeconds(3725), "02:05");
  EXPECT_EQ(TimeExtensions::GetTimeFromSeconds(90061), "01:01:01");
  EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(UtcTime(-1999us)), -1);
  // The count of milliseconds is far beyond 32 bits and must come through whole.
  EXPECT_EQ(DateTimeExtensions::NowUnixWithMillis(UtcTime(4'000'000'000'123ms)), 4'000'000'000'123);
}

// Two fields with defaults that differ from the values set on the original, so that a copy of one
// field alone can be told from a copy of both.
struct Lantern : Component {
  Color glow = kWhite;
  float reach = 1;
};

TEST_F(HelpersTest, ObjectHelpersMoveCopyAndScatterWhatTheyAreGiven) {
  SceneObject& parent = world.CreateObject("Parent");
  parent.SetLocalPosition({5, 0, 0});
  SceneObject& lamp = world.CreateObject("Lamp");
  lamp.SetLocalPosition({1, 2, 3});
  lamp.SetLocalRotation(FromEuler({0, 90, 0}));
  lamp.SetLocalScale(Vec3(2));
  // The inactive child is there for the layer check below, which must reach it as well.
  lamp.AddChild("Wick").SetActive(false);
  EngineExtensions::SetParentWithResetPosition(lamp, &parent);
  EXPECT_EQ(lamp.Parent(), &parent);
  // The lamp now sits at its parent's position with no rotation and a scale of one: its local
  // transform was reset, not its place in the world kept.
  EXPECT_THAT(lamp.Position(), IsNear(Vec3(5, 0, 0)));
  EXPECT_EQ(lamp.LocalRotation(), Quat());
  EXPECT_EQ(lamp.LocalScale(), Vec3(1));

  EngineExtensions::SetLayerRecursively(lamp, 7);
  EXPECT_EQ(lamp.Layer(), 7);
  EXPECT_EQ(lamp.Children().front()->Layer(), 7);
  // The layer number wraps at 32, so 33 counts as layer 1, which the mask holds, and 32 as layer
  // 0, which it does not.
  EXPECT_TRUE(LayerMaskExtensions::Contains(LayerMask::Of(1), 33));
  EXPECT_FALSE(LayerMaskExtensions::Contains(LayerMask::Of(1), 32));

  std::set<std::pair<long, long>> points;
  for (int i = 0; i < 100; ++i) {
    const Vec3 point = EngineExtensions::GetRandomPositionAround(lamp, 2, 4);
    points.emplace(std::lround(point.x), std::lround(point.z));
    EXPECT_EQ(point.y, 0);
  }
  // The points lie 2 away from the lamp at (5, 0), in four directions a quarter turn apart. With
  // an even choice, 100 draws miss one of them with a chance of about one in a trillion.
  EXPECT_EQ(points, (std::set<std::pair<long, long>>{{7, 0}, {5, 2}, {3, 0}, {5, -2}}));

  auto& original = lamp.Add<Lantern>();
  original.glow = kBlack;
  original.reach = 4;
  SceneObject& shelf = world.CreateObject("Shelf");
  Lantern& copy = CopyComponentUtility::CopyComponent(original, shelf, &Lantern::glow);
  EXPECT_EQ(&copy, shelf.Find<Lantern>());
  EXPECT_EQ(copy.glow, kBlack);
  // Only the listed member is copied, so the reach keeps its default of 1 although the original
  // has 4.
  EXPECT_EQ(copy.reach, 1);
  EXPECT_TRUE(SceneObjectExtensions::HasComponent<Lantern>(shelf));
  EXPECT_FALSE(SceneObjectExtensions::HasComponent<Camera>(shelf));

  const Ref<Lantern> gone(copy);
  EXPECT_TRUE(NullCheck::IsNull(Ref<Lantern>()));
  shelf.Destroy();
  Frames(1);
  EXPECT_FALSE(gone);
  // A reference whose object was destroyed turns false but is not null, which tells it from one
  // that was never set.
  EXPECT_FALSE(NullCheck::IsNull(gone));

  int number = 1;
  // The condition is false, so the number stays 1 and the next line gives 3. Had the action run
  // here, the next line would give 9.
  GlobalExtensions::With(
      number, [](int& n) { n *= 3; }, [] { return false; });
  EXPECT_EQ(GlobalExtensions::With(number, [](int& n) { n *= 3; }), 3);
  EXPECT_EQ(Vector3Extensions::Clamp({-3, 0.5f, 9}, Vec3(0), {1, 1, 2}), Vec3(0, 0.5f, 2));
  EXPECT_EQ(Vector3Extensions::GetAverageValue({1, 2, 6}), 3);
  EXPECT_EQ(MathfExtensions::CastToVector3(2), Vec3(2));
}

using RectHelpersTest = UiTest;

TEST_F(RectHelpersTest, RectanglesAreFoundOnScreenCopiedAndMovedWithTheirLayout) {
  SceneObject& from = AddRect(root, {{100, 200}, {300, 400}}, "From");
  SceneObject& to = AddRect(root, {{500, 1000}, {700, 1100}}, "To");
  // The centre of the first rectangle is (200, 300), and the screen has half the layout's scale.
  EXPECT_THAT(RectTransformExtensions::GetScreenPosition(from.Get<RectTransform>()),
              IsNear(Vec2(100, 150)));
  // Measured in layout units between the centres: (200, 300) less (600, 1050).
  EXPECT_THAT(RectTransformExtensions::GetRelativeLocalPoint(from.Get<RectTransform>(),
                                                             to.Get<RectTransform>()),
              IsNear(Vec2(-400, -750)));

  auto& target = AddRect(root, {{0, 0}, {10, 10}}, "Target").Get<RectTransform>();
  auto& frame = to.Get<RectTransform>();
  // The anchors are stretched and the offsets uneven, so a target that kept its own layout or
  // copied only its size would not match.
  frame.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
  frame.SetOffsets({10, 20}, {-10, 40});
  RectTransformExtensions::SetRectParent(target, frame);
  EXPECT_EQ(target.Object().Parent(), &to);
  EXPECT_EQ(target.AnchorMin(), Vec2(0.25f, 0.5f));
  EXPECT_EQ(target.AnchorMax(), Vec2(0.75f, 0.5f));
  EXPECT_THAT(target.OffsetMin(), IsNear(Vec2(10, 20)));
  EXPECT_THAT(target.OffsetMax(), IsNear(Vec2(-10, 40)));

  auto& image = from.Add<ImageGraphic>();
  image.color = Rgb(0x336699);
  ImageExtensions::SetAlpha(image, 0.25f);
  EXPECT_EQ(image.color, WithAlpha(Rgb(0x336699), 0.25f));
}

TEST_F(HelpersTest, AFasterAnimatorEndsItsAwaitedClipSooner) {
  auto& animator = world.CreateObject("Doll").Add<Animator>();
  animator.controller =
      std::make_shared<AnimatorController>(AnimatorController{{{.name = "Wave", .length = 2}}});
  // A clip of 2 seconds at speed 4 lasts 0.5, so it is still playing at 0.45 and over at 0.55.
  animator.speed = 4;
  const Task<> wave = EngineExtensions::PlayAwaitable(animator, "Wave");
  Seconds(0.45f);
  EXPECT_FALSE(wave.IsDone());
  Seconds(0.1f);
  EXPECT_TRUE(wave.IsDone());
  EXPECT_THAT([&] { EngineExtensions::PlayAwaitable(animator, "Bow").Result(); },
              testing::ThrowsMessage<Error>("Not found clip : Bow in animator : Doll"));
}

TEST_F(HelpersTest, OnlyConfirmedEdgesFollowTheSafeArea) {
  const SceneObject& panel = world.Instantiate([](SceneObject& root) {
    root.Add<RectTransform>();
    auto& area = root.Add<SafeArea>();
    area.isRunInEditor = true;
    // The top edge is not confirmed, so its anchor stays at 1, while the bottom one moves in to
    // 0.0419.
    area.confirmYmax = false;
  });
  EXPECT_THAT(panel.Get<RectTransform>().AnchorMin(), IsNear(Vec2(0, 0.0419f)));
  EXPECT_THAT(panel.Get<RectTransform>().AnchorMax(), IsNear(Vec2(1, 1)));
}

TEST_F(HelpersTest, ATallerScreenKeepsTheDesignsWidthInView) {
  const LogCapture log;
  world.SetScreenSize({1080, 2340});
  const auto& camera = world.CreateObject("Camera").Add<Camera>();
  camera.Object().Add<VertMinusCameraFOV>();
  Frames(1);
  // 0.5625 is 1080 / 1920, so this is half the width, at distance 1, of a 60-degree view on a
  // screen of that shape. Without the fitting, a height of 2340 would narrow the factor to about
  // 0.46.
  EXPECT_NEAR(camera.ScreenToWorld({1080, 0}, 1).x, 0.5625f * std::tan(kPi / 6), 1e-4f);
}

// Relies on a default Bounds being empty: if it began as a point at the origin, boxes that lie
// away from it, such as the one from 98 to 102, would be stretched down to it.
Bounds BoundsOf(const std::vector<GizmoWire>& wires) {
  Bounds bounds;
  for (const auto& [from, to] : wires) {
    bounds.Enclose(from);
    bounds.Enclose(to);
  }
  return bounds;
}

TEST_F(HelpersTest, GizmosOutlineTheirViewOrPlaceAtUnitScale) {
  world.SetScreenSize({500, 1000});
  SceneObject& object = world.Instantiate([](SceneObject& root) {
    root.SetLocalPosition({0, 100, 0});
    root.SetLocalRotation(FromEuler({0, 90, 0}));
    root.SetLocalScale(Vec3(3));
    root.Add<Camera>();
    root.Add<CameraFrustumGizmo>();
    root.Add<GizmoPoint>().pointSize = 2;
  });
  auto& camera = object.Get<Camera>();
  camera.nearPlane = 1;
  camera.farPlane = 10;
  camera.fieldOfView = 90;
  camera.orthographicSize = 4;
  // The camera looks along x from a height of 100, so near 1 and far 10 give a depth of 9 centred
  // on 5.5. With 90 degrees the far end is 20 high, and half as wide on this screen. The
  // orthographic size of 4 gives a height of 8 and a width of 4. The object's scale of 3 appears
  // in neither.
  for (const auto& [orthographic, size] : {std::pair{false, Vec3(9, 20, 10)}, {true, {9, 8, 4}}}) {
    camera.orthographic = orthographic;
    const std::vector<GizmoWire> wires = object.Get<CameraFrustumGizmo>().Wires();
    // A frustum has the twelve edges of a box.
    EXPECT_EQ(wires.size(), 12u);
    EXPECT_THAT(BoundsOf(wires).Center(), IsNear(Vec3(5.5f, 100, 0)));
    EXPECT_THAT(BoundsOf(wires).Size(), IsNear(size));
  }
  EXPECT_EQ(BoundsOf(object.Get<GizmoPoint>().Wires()), (Bounds{{-2, 98, -2}, {2, 102, 2}}));
}

// Records nothing but that Construct was called, so the flag shows whether injection got here.
struct Lamp : LateInjectable<> {
  void Construct(World&) { injected = true; }
  bool injected = false;
};

TEST_F(HelpersTest, LateInjectionReachesOnlyActiveInjectables) {
  SceneObject& level = world.CreateObject("Level");
  const auto& lit = level.AddChild("Lit").Add<Lamp>();
  const auto& dark = level.AddChild("Dark").Add<Lamp>();
  // Switched off before the injection, which must therefore pass over it although it belongs to
  // the same level.
  dark.Object().SetActive(false);
  Container container(world);
  LevelLateInjector(container).Inject(level);
  EXPECT_TRUE(lit.injected);
  EXPECT_FALSE(dark.injected);
}

}  // namespace

}  // namespace smithereens
