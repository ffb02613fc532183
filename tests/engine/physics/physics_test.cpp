/*
 * Drives the physics system with small scenes and listens to what it reports. The fixture's
 * helpers place colliders and bodies, and a recorder on the object under test spells its callbacks
 * as a string, so that order and number can be compared at once. Which layers meet is settled in
 * the fixture's constructor: solid pairs push each other, sensed pairs just report. Tests advance
 * by fixed steps through Run, or by whole frames where interpolation or frame timing matters.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"

namespace smithereens {
namespace {

enum Layer { kScenery, kWeapon, kSegment, kShard, kShredder, kNothing };

// Spells what it hears: E, s and X for a collision, ( . and ) for a trigger.
struct Recorder final : ContactListener {
  // Reads the first contact unasked, so a collision must come with at least one. A later collision
  // overwrites what an earlier one left, except in the string.
  void OnCollisionEnter(const Collision& collision) override {
    heard += 'E';
    struck = collision.object;
    contact = collision.contacts[0];
    impulse = collision.impulse;
    // Comes last, so that a callback which destroys or moves the object finds the record complete.
    if (onEnter) onEnter(collision);
  }
  void OnCollisionStay(const Collision&) override { heard += 's'; }
  void OnCollisionExit(const Collision&) override { heard += 'X'; }
  void OnTriggerEnter(Collider&) override { heard += '('; }
  void OnTriggerStay(Collider&) override { heard += '.'; }
  void OnTriggerExit(Collider&) override { heard += ')'; }

  std::string heard;
  Ref<SceneObject> struck;
  ContactPoint contact;
  Vec3 impulse;
  std::function<void(const Collision&)> onEnter;
};

MATCHER_P2(Near, expected, tolerance, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) <= tolerance;
}

class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    // Has to come first, as it would wipe out the pairs set below. Whatever is not named there
    // stays ignored, such as everything on kNothing.
    physics.SetAllPairings(Pairing::Ignore);
    physics.SetPairing(kScenery, kScenery, Pairing::Solid);
    physics.SetPairing(kScenery, kWeapon, Pairing::Solid);
    physics.SetPairing(kWeapon, kSegment, Pairing::Sense);
    physics.SetPairing(kShredder, kShard, Pairing::Sense);
  }

  template <class T>
  T& Place(Layer layer, Vec3 position) {
    // Layer and position are set before the component is added, so it starts out in the right
    // place.
    SceneObject& object = world.CreateObject("thing");
    object.SetLayer(layer);
    object.SetPosition(position);
    return object.Add<T>();
  }

  Rigidbody& Ball(Layer layer, Vec3 position, float radius, bool kinematic) {
    auto& sphere = Place<SphereCollider>(layer, position);
    sphere.radius = radius;
    auto& body = sphere.Object().Add<Rigidbody>();
    body.SetKinematic(kinematic);
    return body;
  }

  Rigidbody& Limb(Vec3 position) {
    auto& capsule = Place<CapsuleCollider>(kSegment, position);
    capsule.radius = 0.1f;
    auto& body = capsule.Object().Add<Rigidbody>();
    body.SetKinematic(true);
    return body;
  }

  SceneObject& Floor() {
    // Two high and centred on -1, so the top lies at y = 0.
    auto& box = Place<BoxCollider>(kScenery, {0, -1, 0});
    box.size = {40, 2, 40};
    return box.Object();
  }

  void Run(
      int steps, const std::function<void()>& before = [] {}) {
    // One call is one physics step of 0.02 seconds, so 50 steps make a second.
    for (int i = 0; i < steps; ++i) before(), world.Step(kFixedStep);
  }

  // Declared in order of need: the world keeps time by the clock, and the physics system belongs
  // to the world.
  VirtualClock clock;
  World world{clock};
  Physics& physics = world.System<Physics>();
};

TEST_F(PhysicsTest, ALobFollowsGravityBouncesAndComesToRest) {
  SceneObject& floor = Floor();
  Rigidbody& ball = Ball(kWeapon, {0, 1, 0}, 0.2f, false);
  ball.bounciness = 0.6f;
  ball.mass = 2;
  auto& recorder = ball.Object().Add<Recorder>();
  // Half of gravity upwards brings the ball back to its starting height after exactly one second,
  // 3 units further on.
  ball.AddVelocityChange({0, -kGravity.y / 2, 3});
  Run(50);
  EXPECT_THAT(ball.Position(), Near(Vec3(0, 1, 3), 0.1f));

  Run(10);
  // A single bounce: touched and already parted again within these steps.
  EXPECT_EQ(recorder.heard, "EX");
  EXPECT_EQ(recorder.struck.Get(), &floor);
  EXPECT_THAT(recorder.contact.normal, Near(kUp, 0.01f));
  // The normal points from the floor to the ball, but the impulse is what the ball gives the
  // floor, so it points down.
  EXPECT_THAT(recorder.impulse, Near(Vec3(0, -17.6f, 0), 1.f));
  EXPECT_GT(ball.Velocity().y, 3);

  Run(150);
  EXPECT_NEAR(ball.Position().y, 0.2f, 0.02f);
  // A ball at rest goes on reporting its contact instead of falling silent.
  EXPECT_THAT(recorder.heard, testing::EndsWith("sssss"));
}

TEST_F(PhysicsTest, ASwungBladeTouchesALimbThatItCrossesWithinOneStep) {
  Rigidbody& limb = Limb({0, 0, 4});
  auto& sword = Place<Rigidbody>(kWeapon, {});
  sword.SetKinematic(true);
  // The collider sits on a child but belongs to the sword's body, whose recorder hears of it. The
  // blade covers z from 1 to 5.
  sword.Object().AddChild("blade", {0, 0, 3}).Add<BoxCollider>().size = {0.05f, 0.2f, 4};
  auto& recorder = sword.Object().Add<Recorder>();
  // At z = 4 the blade stands about 0.42 to either side of the limb at -6 and 6 degrees, so it
  // overlaps at none of the four poses and must be caught in between.
  for (const float yaw : {-20.f, -6.f, 6.f, 20.f}) {
    sword.Object().SetRotation(AngleAxis(yaw, kUp));
    Run(1);
  }
  EXPECT_EQ(recorder.heard, "EX");
  EXPECT_EQ(recorder.struck.Get(), &limb.Object());
  // The blade comes from the left and so meets the limb's left side.
  EXPECT_THAT(recorder.contact.point, Near(Vec3(-0.1f, 0, 4), 0.11f));
  EXPECT_THAT(Normalize(recorder.impulse), Near(kRight, 0.1f));
}

TEST_F(PhysicsTest, FastShotsNeverSkipALimbAndStopInItsNearSide) {
  Limb({});
  for (int shot = 0; shot < 200; ++shot) {
    // Four kinds take turns: simulated or kinematic, aimed or missing.
    const bool kinematic = shot % 2, aimed = shot % 4 < 2;
    // Dart and limb touch within 0.1 + 0.03 = 0.13 of the axis, so 0.12 still hits and 0.17 passes
    // by.
    const Vec3 start(aimed ? world.Random().Range(-0.12f, 0.12f) : 0.17f, 0,
                     world.Random().Range(-5.f, -3.f));
    Rigidbody& dart = Ball(kWeapon, start, 0.03f, kinematic);
    dart.SetUseGravity(false);
    dart.SetVelocity(kForward * 80.f);
    auto& recorder = dart.Object().Add<Recorder>();
    Vec3 where;
    recorder.onEnter = [&](const Collision&) { where = dart.Object().Position(); };
    Run(6, [&] {
      // A kinematic dart is moved by hand, at the same 80 * 0.02 = 1.6 per step; that is eight
      // times the limb's thickness.
      if (kinematic) dart.MovePosition(dart.Position() + kForward * 1.6f);
    });
    ASSERT_EQ(std::ranges::count(recorder.heard, 'E'), aimed ? 1 : 0) << shot;
    // During the callback the dart stands where it struck, about 0.13 from the axis, and not where
    // the step would have taken it. After a miss the position is still zero.
    ASSERT_LT(glm::length(where), 0.16f) << shot;
    ASSERT_LE(recorder.contact.normal.z, 0) << shot;
    dart.Object().Destroy();
  }
}

TEST_F(PhysicsTest, AThrowHitsTheSegmentAndPushesTheBodyBeneath) {
  Rigidbody& body = Ball(kScenery, {}, 0.2f, false);
  body.SetUseGravity(false);
  SceneObject& segment = body.Object().AddChild("segment");
  segment.SetLayer(kSegment);
  // Slightly larger than the body of 0.2 around which it lies, so the ball reaches the segment
  // first, is merely sensed, and goes on to the solid body.
  segment.Add<SphereCollider>().radius = 0.22f;
  segment.Add<Rigidbody>().SetKinematic(true);
  Rigidbody& ball = Ball(kWeapon, {0, 0, -3}, 0.05f, false);
  ball.SetUseGravity(false);
  ball.SetVelocity(kForward * 40.f);
  std::vector<SceneObject*> struck;
  ball.Object().Add<Recorder>().onEnter = [&](const Collision& collision) {
    struck.push_back(collision.object.Get());
  };
  Run(5);
  EXPECT_THAT(struck, testing::ElementsAre(&segment, &body.Object()));
  // Equal masses without a rebound share the speed: 40 / 2 = 20.
  EXPECT_NEAR(body.Velocity().z, 20, 1);
}

TEST_F(PhysicsTest, AKnifeSticksWhereItStruckAndRidesAlong) {
  Rigidbody& limb = Limb({});
  Rigidbody& knife = Ball(kWeapon, {0, 0, -3}, 0.05f, false);
  knife.SetUseGravity(false);
  knife.SetVelocity(kForward * 24.f);
  auto& recorder = knife.Object().Add<Recorder>();
  recorder.onEnter = [&](const Collision& collision) {
    knife.Object().SetParent(collision.object.Get());
    // Once kinematic, the knife no longer flies on its own and follows its new parent.
    knife.SetKinematic(true);
    // Taking it off the weapon layer ends the contact, which accounts for the X, and prevents
    // further hits.
    knife.Object().SetLayer(kNothing);
  };
  for (int frame = 0; frame < 30; ++frame) world.Step();
  // The limb moves alone; the knife must come along as its child.
  limb.Object().SetPosition({2, 0, 0});
  Run(2);
  EXPECT_EQ(recorder.heard, "EX");
  EXPECT_THAT(knife.Object().Position(), Near(Vec3(2, 0, -0.05f), 0.1f));
}

TEST_F(PhysicsTest, ATriggerHearsOfEachShardAndFollowsItsScale) {
  auto& cloud = Place<SphereCollider>(kShredder, {});
  cloud.isTrigger = true;
  auto& recorder = cloud.Object().Add<Recorder>();
  Rigidbody& near = Ball(kShard, {0.4f, 0, 0}, 0.1f, true);
  Ball(kShard, {1.4f, 0, 0}, 0.1f, true);
  // Sits in the middle of the cloud but goes unheard, as segments are not paired with the
  // shredder.
  Ball(kSegment, {}, 0.1f, true);
  Run(2);
  EXPECT_EQ(recorder.heard, "(.");
  near.Object().SetLayer(kNothing);
  cloud.Object().SetLocalScale(Vec3(3));
  Run(1);
  // The first shard leaves by changing its layer, and the tripled cloud now reaches the one at
  // 1.4; the exit is told before the entry.
  EXPECT_EQ(recorder.heard, "(.)(");
}

TEST_F(PhysicsTest, CollidersAddedLaterJoinTheBodyAndCountAsOneContact) {
  Floor();
  auto& body = Place<Rigidbody>(kWeapon, {0, 1, 0});
  auto& recorder = body.Object().Add<Recorder>();
  // Lets the body exist in the simulation without any collider before the boxes arrive.
  Run(1);
  for (const float x : {-1.f, 1.f}) body.Object().AddChild("end", {x, 0, 0}).Add<BoxCollider>();
  Run(100);
  EXPECT_THAT(body.Position(), Near(Vec3(0, 0.5f, 0), 0.05f));
  // Two boxes land, but the body as a whole reports one entry and no exit.
  EXPECT_THAT(recorder.heard, testing::MatchesRegex("Es+"));
}

TEST_F(PhysicsTest, AKinematicBodyShovesASimulatedOne) {
  Rigidbody& crate = Ball(kScenery, {}, 0.5f, false);
  crate.SetUseGravity(false);
  Rigidbody& fist = Ball(kWeapon, {0, 0, -2}, 0.5f, true);
  // A kinematic body gets its speed from being moved: 0.1 per step is 5 units a second. The two
  // meet after ten steps, with ten left to push.
  Run(20, [&] { fist.Object().SetPosition(fist.Position() + kForward * 0.1f); });
  EXPECT_GT(crate.Velocity().z, 4);
}

TEST_F(PhysicsTest, BodiesAreDrawnEvenlyAndGameCodeMayTurnOrMoveThem) {
  Rigidbody& ball = Ball(kWeapon, {}, 0.1f, false);
  ball.SetUseGravity(false);
  ball.SetVelocity(kRight * 6.f);
  Run(1);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = ball.Object().Position().x;
    ball.Object().Rotate(AngleAxis(5, kUp));
    world.Step();
    // A frame of 1/60 second moves the ball by 6 / 60 = 0.1, although physics advances by 0.12 at
    // a time, so the drawn position must be interpolated.
    EXPECT_NEAR(ball.Object().Position().x - before, 0.1f, 1e-3f);
  }
  // Twelve turns of 5 degrees reached the body without disturbing its flight.
  EXPECT_NEAR(ToEuler(ball.Rotation()).y, 60, 0.1f);
  ball.Object().SetPosition({0, 9, 0});
  Run(1);
  // The body starts from the new place and keeps its velocity: 6 * 0.02 = 0.12.
  EXPECT_THAT(ball.Position(), Near(Vec3(0.12f, 9, 0), 1e-3f));
}

TEST_F(PhysicsTest, RaysFindTheNearestSurfaceOfTheirLayers) {
  Floor();
  Rigidbody& front = Limb({0, 1, 2});
  // Layer pairings do not concern rays; the mask alone selects, so even kNothing can be hit.
  Rigidbody& back = Ball(kNothing, {0, 1, 5}, 0.5f, true);
  Place<BoxCollider>(kSegment, {0, 1, 1}).isTrigger = true;
  // The ray begins inside this box, which therefore does not count as a hit, nor does the trigger
  // above.
  Place<BoxCollider>(kSegment, {0, 1, 0});
  const Ray ray{{0, 1, 0}, kForward};

  const auto hits = physics.RaycastAll(ray, 100, LayerMask::All());
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].rigidbody.Get(), &front);
  // The capsule's near side: 2 - 0.1.
  EXPECT_NEAR(hits[0].distance, 1.9f, 2e-3f);
  EXPECT_THAT(hits[0].normal, Near(-kForward, 0.01f));
  EXPECT_EQ(physics.Raycast(ray, 100, LayerMask::Of(kNothing))->rigidbody.Get(), &back);
  EXPECT_FALSE(physics.Raycast(ray, 1.8f, LayerMask::All()));
  // The bodies on the ray's path do not count as static.
  EXPECT_FALSE(physics.RaycastStatic(ray, 100, LayerMask::All()));

  const auto ground =
      physics.Raycast({{3, 3, -9}, Normalize(Vec3(0, -1, 4))}, 100, LayerMask::All());
  ASSERT_TRUE(ground);
  // Falling 1 for every 4 forward, the ray drops 3 over 12 units, from z = -9 to 3.
  EXPECT_THAT(ground->point, Near(Vec3(3, 0, 3), 0.01f));
  EXPECT_THAT(ground->normal, Near(kUp, 0.01f));
}

TEST_F(PhysicsTest, CallbacksMayRearrangeTheScene) {
  Floor();
  RandomSource& random = world.Random();
  int contacts = 0;
  std::function<void()> spawn = [&] {
    Rigidbody& body = Ball(kScenery, random.OnUnitSphere() + kUp, 0.3f, random.Chance(0.3f));
    body.Object().Add<Recorder>().onEnter = [&, self = &body.Object()](const Collision& collision) {
      ++contacts;
      // A body that is already on its way out may still hear of another contact. Without this
      // return it would spawn a second successor and the number would grow.
      if (self->IsBeingDestroyed()) return;
      if (collision.rigidbody) collision.rigidbody->SetKinematic(random.Chance(0.3f));
      self->SetLayer(kWeapon);
      self->SetParent(collision.object.Get());
      self->SetActive(random.Chance(0.5f));
      self->SetParent(nullptr);
      self->Destroy();
      spawn();
    };
  };
  for (int i = 0; i < 20; ++i) spawn();
  Run(100);
  EXPECT_GT(contacts, 100);
  // Each destroyed body was replaced by exactly one, so 20 remain, and the floor.
  EXPECT_EQ(world.ObjectCount(), 21u);
}

}  // namespace
}  // namespace smithereens
