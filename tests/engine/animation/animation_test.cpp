/*
 * Checks curves, the animator and the virtual camera by the positions they produce. An animator
 * test gives its controller clips and transitions, sets parameters, moves time on and reads the
 * transforms of the objects. The camera test moves a target and reads where the output camera ends
 * up.
 */
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/virtual_camera.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using AnimationTest = WorldTest;

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  // The two equal keys make a plateau, where a careless smooth curve would rise above 1. Past the
  // last key its value holds, and two keys alone give a straight line: 4 / 2 * 0.5 = 1.
  const Curve<> curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.5f}};
  EXPECT_FLOAT_EQ(curve(0.1f), 1);
  EXPECT_FLOAT_EQ(curve(5), 0.5f);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve(i / 100.f), 1.0001f);
  EXPECT_FLOAT_EQ((Curve<>{{0, 0}, {2, 4}})(0.5f), 1);
}

TEST_F(AnimationTest, ATriggerBlendsIntoAClipThatFallsBackWhenItEnds) {
  SceneObject& root = world.CreateObject("Root");
  SceneObject& arm = root.AddChild("Arm", kRight);
  auto& animator = root.Add<Animator>();
  // Track positions add to the rest position: kUp on an arm resting at (1, 0, 0) gives (1, 1, 0).
  const AnimationTrack raised{"Arm", Channel::Position, Curve<Vec3>{{0, kUp}}};
  animator.controller = std::make_shared<AnimatorController>(AnimatorController{
      .clips = {{.name = "Idle"}, {.name = "Wave", .loops = false, .tracks = {raised}}},
      .transitions = {{.to = "Wave", .when = {{"go"}, {"state", 3}}, .blend = 0.2f},
                      {.from = "Wave", .to = "Idle", .afterClip = true}}});

  // The transition needs both conditions. The trigger stays set until the state becomes 3, half a
  // second later.
  animator.SetTrigger("go");
  Seconds(0.5f);
  EXPECT_EQ(animator.CurrentClip()->name, "Idle");
  animator.SetInteger("state", 3);
  // Halfway through the 0.2 s blend, hence half the height.
  Seconds(0.1f);
  EXPECT_THAT(arm.Position(), IsNear(Vec3(1, 0.5f, 0)));
  Seconds(0.5f);
  EXPECT_THAT(arm.Position(), IsNear(Vec3(1, 1, 0)));
  Seconds(1);
  EXPECT_EQ(animator.CurrentClip()->name, "Idle");
  EXPECT_THAT(arm.Position(), IsNear(kRight));
}

// A clip that never changes, such as the scenery's, keeps its pace however long a scene lasts.
TEST_F(AnimationTest, ALoopKeepsItsPaceAfterHoursInOneClip) {
  SceneObject& root = world.CreateObject("Root");
  auto& animator = root.Add<Animator>();
  const AnimationTrack sweep{"", Channel::Position, [](float seconds) { return kRight * seconds; }};
  animator.controller = std::make_shared<AnimatorController>(
      AnimatorController{.clips = {{.name = "Idle", .length = 1, .tracks = {sweep}}}});
  Frames(1);
  for (const double hours : {18.0, 116.0, 24.0 * 365}) {
    SCOPED_TRACE(hours);
    // Eighteen hours are 64,800 s, where neighbouring floats lie about 0.004 apart. Clip time
    // summed up in a float would round each 1/60 s step there, and after a year would lose it
    // altogether.
    animator.speed = static_cast<float>(hours * 3600 / kFrameTime);  // All of it in one frame.
    Frames(1);
    animator.speed = 1;
    const float before = root.Position().x;
    Frames(15);
    // Fifteen frames are 0.25 s. The clip may wrap in between, as from 0.9 to 0.15; adding 1
    // before fmod turns that -0.75 into 0.25 too.
    EXPECT_NEAR(std::fmod(root.Position().x - before + 1, 1.f), 0.25f, 1e-3f);
  }
}

// Caps the height at the last stage, after the follow has chosen a position.
struct Ceiling : CameraExtension {
  void AfterStage(CameraStage stage, CameraState& state) override {
    if (stage == CameraStage::Finalize) state.position.y = std::min(state.position.y, 2.f);
  }
};

TEST_F(AnimationTest, TheVirtualCameraFollowsOnlyBeyondItsDeadZoneAndOnlyWhileEnabled) {
  SceneObject& main = world.CreateObject("Main");
  SceneObject& target = world.CreateObject("Target");
  auto& rig = world.CreateObject("Rig").Add<VirtualCamera>();
  rig.Object().Add<Ceiling>();
  rig.output = main.Add<Camera>();
  rig.follow = target;
  rig.deadZone = {1, 1};

  target.SetPosition({0.9f, 0, 10});
  Seconds(1);
  EXPECT_EQ(main.Position(), Vec3());
  // The camera moves just far enough to bring the target to the edge of the zone: x is 5 - 1 = 4.
  // Height would be 9 - 1 = 8, but Ceiling holds it at 2.
  target.SetPosition({5, 9, 10});
  Seconds(5);
  EXPECT_THAT(main.Position(), IsNear(Vec3(4, 2, 0)));

  rig.SetEnabled(false);
  main.SetPosition(kUp);
  Frames(1);
  EXPECT_EQ(main.Position(), kUp);
}

}  // namespace
}  // namespace smithereens
