/*
 * Drives a world frame by frame and compares the order in which components, phase listeners and
 * tasks are called. Probe writes a note for each lifecycle step into a trace shared through the
 * fixture, and can run a hook at that step to throw, reparent or destroy in the middle of a frame.
 * Tests empty the trace with Take between stages so that each expectation covers one stretch of
 * time. The later tests cover poses, pooling, camera mathematics and input in the same world.
 */
#include "support/world_test.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/object_pool.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Component {
  Probe(Trace& into, std::string label) : trace(into), name(std::move(label)) {}

  void Validate() override { Note("validate"); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Both parameters are taken by value, so they live in the coroutine's frame and outlast the
  // caller while it waits.
  Task<> NoteAfter(Task<> wait, std::string step) {
    co_await wait;
    Note(step);
  }
  Task<> NoteLater() { return NoteAfter(Delay(0.1f), "routine"); }

  void Note(const std::string& step) {
    trace.push_back(name + step);
    // The note comes before the hook, so it stays even when the hook throws. Asking first also
    // avoids inserting an empty function, which would throw when called.
    if (hooks.contains(step)) hooks[step]();
  }

  Trace& trace;
  std::string name;
  std::map<std::string, std::function<void()>> hooks;
};

class SceneTest : public WorldTest {
 protected:
  // The trace belongs to this class and the world to its base, so the trace would die first.
  // Destroying everything here lets the probes write their last notes while it still exists.
  ~SceneTest() override { world.DestroyEverything(); }

  Probe& NewProbe() { return world.CreateObject("Probe").Add<Probe>(trace, ""); }
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(SceneTest, ATemplateRunsEachStepForTheWholeTreeBeforeTheNext) {
  const Ref<SceneObject> root = world.Instantiate([this](SceneObject& object) {
    object.Add<Probe>(trace, "a ");
    // A disabled component is still validated and created, but not enabled, hence no "b enable" in
    // the first trace.
    object.AddChild("Child").Add<Probe>(trace, "b ").SetEnabled(false);
  });
  EXPECT_THAT(Take(), ElementsAre("a validate", "b validate", "a create", "b create", "a enable"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a start", "a update"));

  root->FindChild("Child")->Get<Probe>().SetEnabled(true);
  // This only marks the tree: the reference stays valid, and both probes get a full frame before
  // they are taken down, parent first.
  root->Destroy();
  EXPECT_TRUE(root);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("b enable", "b start", "a update", "b update", "a disable",
                                  "a destroy", "b disable", "b destroy"));
  EXPECT_FALSE(root);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderAndAPhysicsStepSeesTheFixedTime) {
  struct BusyProbe : Probe {
    using Probe::Probe;
    void FixedUpdate() override { Note("fixed"); }
    void LateUpdate() override { Note("late"); }
  };
  auto& probe = world.CreateObject("Probe").Add<BusyProbe>(trace, "");
  // Listed in reverse, so the expected order cannot come from the order of subscription.
  const std::pair<Phase, const char*> phases[] = {{Phase::Draw, "draw"},
                                                  {Phase::CameraRig, "rig"},
                                                  {Phase::Animation, "animation"},
                                                  {Phase::Tweens, "tweens"},
                                                  {Phase::Tick, "tick"},
                                                  {Phase::Physics, "physics"},
                                                  {Phase::FixedTweens, "fixed tweens"},
                                                  {Phase::Initialize, "initialize"},
                                                  {Phase::Input, "input"}};
  for (const auto& [phase, name] : phases) {
    probe.Listen(world.On(phase), [&probe, step = name] { probe.Note(step); });
  }
  probe.hooks["physics"] = [this] { EXPECT_EQ(world.DeltaTime(), kFixedStep); };
  probe.Spawn(probe.NoteAfter(world.GetScheduler().EndOfFrame(), "end of frame"));
  probe.Spawn(probe.NoteAfter(world.GetScheduler().NextFrame(), "task"));
  // Requested before the step, yet the whole frame still runs and the removal comes after "end of
  // frame".
  probe.Object().Destroy();
  Take();
  // Long enough for two fixed steps, so the physics group appears twice and everything else once.
  world.Step(0.045f);
  EXPECT_THAT(Take(), ElementsAre("input", "initialize", "start", "fixed", "fixed tweens",
                                  "physics", "fixed", "fixed tweens", "physics", "tick", "update",
                                  "task", "tweens", "animation", "late", "rig", "draw",
                                  "end of frame", "disable", "destroy"));
  // A long stall is cut short instead of being played back: after 60 seconds the clock is still
  // below 1.
  world.Step(60);
  EXPECT_LT(world.Time(), 1);
}

TEST_F(SceneTest, DeactivationStopsRoutinesButNotOtherTasks) {
  Probe& probe = NewProbe();
  // Both tasks wait equally long. The routine is tied to the object being active and stops, so the
  // single note comes from the spawned task.
  probe.StartRoutine(probe.NoteLater());
  probe.Spawn(probe.NoteLater());
  probe.Object().SetActive(false);
  Seconds(1);
  EXPECT_EQ(std::ranges::count(trace, "routine"), 1);
}

TEST_F(SceneTest, ADestroyStepMayRescueAChildAndDoomOthers) {
  Probe& probe = NewProbe();
  const Ref<SceneObject> carried = probe.Object().AddChild("Carried");
  const Ref<SceneObject> bystander = world.CreateObject("Bystander");
  probe.hooks["destroy"] = [&] {
    carried->SetParent(nullptr);
    bystander->Destroy();
  };
  // The component is doomed twice, by itself and through its object, but its destroy step must run
  // once.
  probe.Destroy();
  probe.Object().Destroy();
  Frames(1);
  EXPECT_TRUE(carried);
  EXPECT_EQ(world.ObjectCount(), 1u);
  EXPECT_EQ(std::ranges::count(trace, "destroy"), 1);
}

TEST_F(SceneTest, WhatADestroyStepLeavesBehindEndsWithTheScene) {
  Probe& probe = NewProbe();
  SceneObject& carried = probe.Object().AddChild("Carried");
  SceneObject& last = carried.AddChild("Last");
  probe.hooks["destroy"] = [&] { carried.SetParent(nullptr); };
  // Adds a component to the parent while that parent's tree is being taken down; it must neither
  // be enabled nor keep the object alive.
  last.Add<Probe>(trace, "").hooks["destroy"] = [&] { carried.Add<Probe>(trace, "late "); };
  world.CreateObject("Kept").KeepAcrossScenes();
  world.DestroyScene();
  EXPECT_EQ(world.ObjectCount(), 1u);
  EXPECT_THAT(trace, testing::Not(testing::Contains("late enable")));
}

TEST_F(SceneTest, InjectionEndsInsideInstantiationAndMayComeAgain) {
  struct Needy : Probe {
    using Probe::Probe;
    void Construct(World&) { Note("construct"); }
  };
  struct WorldOnly final : Resolver {
    explicit WorldOnly(World& only) : served(only) {}
    // Gives the world for whatever type is asked, which is valid here because Construct takes
    // nothing else.
    void* ResolveType(TypeId, TypeId) override { return &served; }
    World& served;
  } resolver(world);
  const Template build = [this](SceneObject& root) { root.Add<Needy>(trace, ""); };
  // Injection falls between validate and create. The second call repeats only construct, not the
  // steps after it.
  world.Instantiate(build, &resolver).Inject(resolver);
  EXPECT_THAT(trace, ElementsAre("validate", "construct", "create", "enable", "construct"));
}

TEST_F(SceneTest, ALayerOutOfRangeIsRefused) {
  for (const int layer : {-1, kLayerCount})
    EXPECT_THROW(NewProbe().Object().SetLayer(layer), Error);
}

TEST_F(SceneTest, AnErrorInOneComponentOrSystemIsLoggedAndTheFrameGoesOn) {
  const LogCapture log;
  NewProbe().hooks["update"] = [] { throw Error("broken"); };
  Probe& sound = NewProbe();
  sound.Listen(world.On(Phase::Animation), [] { throw Error("jammed"); });
  sound.Listen(world.On(Phase::Animation), [&sound] { sound.Note("update"); });
  Frames(1);
  // The failing probe notes its update before it throws, the sound one adds its own, and the
  // listener after the jammed one adds the third.
  EXPECT_EQ(std::ranges::count(trace, "update"), 3);
  EXPECT_THAT(log.errors, ElementsAre("broken", "jammed"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndThenFollowsTheNewParent) {
  SceneObject& parent = world.CreateObject("Parent");
  parent.SetRotation(FromEuler({0, 90, 0}));
  parent.SetLocalScale(Vec3(2));
  SceneObject& child = world.CreateObject("Child");
  child.SetPosition({4, 0, 0});
  child.SetParent(&parent);
  // A yaw of 90 degrees points the parent's forward axis along x, so 4 units along world x become
  // 4 along local z, halved to 2 by the parent's scale.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2)));
  EXPECT_THAT(child.Forward(), IsNear(kForward));
  EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));

  const auto version = child.PoseVersion();
  parent.SetPosition(kUp);
  EXPECT_THAT(child.Position(), IsNear(Vec3(4, 1, 0)));
  // The child itself was not touched, so the version must also change when an ancestor moves.
  EXPECT_NE(child.PoseVersion(), version);
  // Would make the parent a descendant of its own child.
  EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST_F(SceneTest, APoolReusesItsOldestAndGrowsWhenEmpty) {
  ObjectPool pool(world, [](SceneObject&) {});
  SceneObject& first = pool.Rent();
  SceneObject& second = pool.Rent();
  // Returned first, so this one is the oldest in the pool and is rented next, without a third
  // object being made.
  pool.Return(second);
  pool.Return(first);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(&pool.Rent(), &second);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(SceneTest, ACamerasRaysPointsAndMatricesAgree) {
  auto& camera = world.CreateObject("Camera").Add<Camera>();
  camera.Object().SetPosition({0, 3, -10});
  camera.Object().SetRotation(FromEuler({10, 5, 0}));
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 point = camera.ScreenToWorld({135, 720}, 10);
    const Ray ray = camera.ScreenPointToRay({135, 720});
    const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
    EXPECT_THAT(camera.WorldToScreen(point), IsNear(Vec3(135, 720, 10)));
    // The distance is measured from the ray's origin because 10 is a depth along the view axis.
    // Away from the centre a perspective ray travels farther than that, and an orthographic ray
    // does not start at the camera.
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
    EXPECT_THAT(Vec2(clip) / clip.w, IsNear(Vec2(-0.5f, 0.5f)));
  }
}

TEST_F(SceneTest, ThereIsOneFingerAndABriefKeyPressIsNotLost) {
  using enum PointerEvent::Kind;
  auto& input = world.System<Input>();
  std::vector<PointerEvent::Kind> seen;
  const Subscription listener =
      input.OnPointer.Subscribe([&](const PointerEvent& event) { seen.push_back(event.kind); });
  // A release without a press and a second press while held are dropped, so only one press is
  // seen.
  for (const auto kind : {Release, Press, Press}) input.Post({.kind = kind});
  input.PostKey('G', true);
  // Down and up both arrive before the frame, yet the key must count as held for that frame.
  input.PostKey('G', false);
  Frames(1);
  EXPECT_TRUE(input.IsKeyHeld('G'));
  // The listener hears the release at once, while the key and WentUp change with the next frame,
  // and WentUp lasts for just that one.
  input.ReleaseAll();
  EXPECT_THAT(seen, ElementsAre(Press, Release));
  Frames(1);
  EXPECT_FALSE(input.IsKeyHeld('G'));
  EXPECT_TRUE(input.WentUp());
  Frames(1);
  EXPECT_FALSE(input.WentUp());
}

}  // namespace
}  // namespace smithereens
