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
#include "engine/scene/camera.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/locations/location_id.h"
#include "support/world_test.h"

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
  for (const int number : {-1, 1, 99}) EXPECT_EQ(EnumUtility::GetName(LocationId{number}), "");
}

TEST_F(HelpersTest, ARandomPickReachesEveryElementAlike) {
  std::array<int, 3> picks{};
  for (int i = 0; i < 3000; ++i)
    ++picks[CollectionExtensions::Random(std::list{0, 1, 2}, world.Random())];
  EXPECT_THAT(picks, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
  EXPECT_THROW(CollectionExtensions::Random(std::vector<int>(), world.Random()), Error);
}

TEST_F(HelpersTest, ListNeighboursWrapAround) {
  const std::list ring{1, 2, 3};
  EXPECT_EQ(LinkedListExtensions::GetNextFor(ring, 3), 1);
  EXPECT_EQ(LinkedListExtensions::GetPreviousFor(ring, 1), 3);
}

TEST_F(HelpersTest, TimesAreTruncatedAndWrap) {
  EXPECT_EQ(DateTimeExtensions::UnixTimeToSeconds(UtcTime(999ms)), 0);
  EXPECT_EQ(DateTimeExtensions::UnixTimeToSeconds(UtcTime(-500ms)), 0);
  EXPECT_EQ(TimeExtensions::ToHoursMinutesSeconds(3725.9f), "01:02:05");
  EXPECT_EQ(TimeExtensions::ToHoursMinutesSeconds(90000), "01:00:00");
  EXPECT_EQ(EngineExtensions::ToMinutesSeconds(3725), "02:05");
}

TEST_F(HelpersTest, AFasterAnimatorEndsItsAwaitedClipSooner) {
  auto& animator = world.CreateObject("Doll").Add<Animator>();
  animator.controller =
      std::make_shared<AnimatorController>(AnimatorController{{{.name = "Wave", .length = 2}}});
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
  EXPECT_NEAR(camera.ScreenToWorld({1080, 0}, 1).x, 0.5625f * std::tan(kPi / 6), 1e-4f);
}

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
  for (const auto& [orthographic, size] : {std::pair{false, Vec3(9, 20, 10)}, {true, {9, 8, 4}}}) {
    camera.orthographic = orthographic;
    const std::vector<GizmoWire> wires = object.Get<CameraFrustumGizmo>().Wires();
    EXPECT_EQ(wires.size(), 12u);
    EXPECT_THAT(BoundsOf(wires).Center(), IsNear(Vec3(5.5f, 100, 0)));
    EXPECT_THAT(BoundsOf(wires).Size(), IsNear(size));
  }
  EXPECT_EQ(BoundsOf(object.Get<GizmoPoint>().Wires()), (Bounds{{-2, 98, -2}, {2, 102, 2}}));
}

struct Lamp : LateInjectable<> {
  void Construct(World&) { injected = true; }
  bool injected = false;
};

TEST_F(HelpersTest, LateInjectionReachesOnlyActiveInjectables) {
  SceneObject& level = world.CreateObject("Level");
  const auto& lit = level.AddChild("Lit").Add<Lamp>();
  const auto& dark = level.AddChild("Dark").Add<Lamp>();
  dark.Object().SetActive(false);
  Container container(world);
  LevelLateInjector(container).Inject(level);
  EXPECT_TRUE(lit.injected);
  EXPECT_FALSE(dark.injected);
}

}  // namespace

}  // namespace smithereens
