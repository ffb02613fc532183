/*
 * Runs particle systems in a stepped world and counts, locates or draws their particles. Settings
 * go in through the fixture, which supplies the mesh and can hang a system beneath another one.
 * Most checks read the live particles directly; where the drawn result matters, a recording sink
 * catches the matrix passed to it. Long lifetimes are chosen where ageing would disturb a count.
 */
#include "engine/particles/particle_system.h"

#include "engine/geometry/drawing.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

struct PoseRecorder final : DrawSink {
  void AddMesh(const Mesh&, const Mat4& toWorld, const Material&, Color) override {
    poses.push_back(toWorld);
  }

  std::vector<Mat4> poses;
};

class ParticleSystemTest : public WorldTest {
 protected:
  ParticleSystem& Add(ParticleSettings settings, SceneObject* parent = nullptr) {
    settings.mesh = Disc(1).Share();
    SceneObject& object = parent ? parent->AddChild("Layer") : world.CreateObject("Effect");
    return object.Add<ParticleSystem>(settings);
  }

  static Mat4 DrawnPose(const ParticleSystem& system) {
    PoseRecorder recorder;
    system.Draw(recorder);
    // Throws if nothing was drawn, where an unchecked index would read past the end.
    return recorder.poses.at(0);
  }
};

TEST_F(ParticleSystemTest, PlaysItsBurstAndRateAndItsChildrenThenEnds) {
  // A rate of 21 for half a second makes 10.5, so 10 whole particles, and the burst brings them to
  // 15.
  ParticleSystem& system = Add({.burst = 5, .rate = 21, .duration = 0.5f});
  ParticleSystem& child = Add({.burst = 3, .delay = 0.3f}, &system.Object());
  system.Play();
  Frames(1);
  // One frame earns a third of a particle from the rate, so the burst stands alone.
  EXPECT_THAT(system.Particles(), SizeIs(5));
  EXPECT_THAT(child.Particles(), IsEmpty());
  Seconds(0.8f);
  EXPECT_THAT(system.Particles(), SizeIs(15));
  EXPECT_THAT(child.Particles(), SizeIs(3));
  // Emission ended at 0.5 seconds, but with particles still alive the system counts as playing.
  EXPECT_TRUE(system.IsPlaying());
  Seconds(0.8f);
  EXPECT_THAT(system.Particles(), IsEmpty());
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndItsParticlesLiveOn) {
  ParticleSystem& system = Add(
      {.burst = 1, .duration = 0.4f, .loops = true, .playsOnEnable = true, .lifetime = Vec2(9)});
  Seconds(1);
  // Rounds start at 0, 0.4 and 0.8 seconds with one particle each.
  EXPECT_THAT(system.Particles(), SizeIs(3));
  system.Stop();
  Seconds(1);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_THAT(system.Particles(), SizeIs(3));
  // Stopping spares the living particles; deactivating the object clears them.
  system.Object().SetActive(false);
  EXPECT_THAT(system.Particles(), IsEmpty());
}

// Such as the crackle about a held weapon, which may be held for hours.
TEST_F(ParticleSystemTest, ALoopWithoutRoundsKeepsItsRateForHours) {
  ParticleSystem& system =
      Add({.loops = true, .playsOnEnable = true, .capacity = 100, .lifetime = Vec2(9)});
  // At 18,000 seconds neighbouring floats lie about 0.002 apart, too coarse to add up frames of
  // 0.017 precisely, so running time summed in a float would spoil the rate.
  for (int frame = 0; frame < 5 * 36'000; ++frame) world.Step(0.1f);  // Five hours, quickly.
  system.settings.rate = 60;
  Seconds(1);
  // Sixty fits under the capacity of 100, and none has reached its age of 9, so the count is the
  // rate itself.
  EXPECT_THAT(system.Particles(), SizeIs(60));
}

TEST_F(ParticleSystemTest, EmitGivesThatManyWithoutPlayingOrOutgrowingItsStorage) {
  ParticleSystem& system = Add({.burst = 5, .capacity = 20});
  system.Emit(12);
  Frames(1);
  // The burst of 5 is missing because Emit does not start the system.
  EXPECT_THAT(system.Particles(), SizeIs(12));
  EXPECT_FALSE(system.IsPlaying());

  const Particle* storage = system.Particles().data();
  system.Emit(1000);
  EXPECT_THAT(system.Particles(), SizeIs(20));
  // All are newborn, so the twelve older ones gave way instead of blocking the new.
  EXPECT_THAT(system.Particles(), Each(Field(&Particle::age, 0)));
  // The same address shows that the storage was not reallocated.
  EXPECT_EQ(system.Particles().data(), storage);
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheirObject) {
  for (const bool local : {false, true}) {
    ParticleSystem& system = Add({.local = local, .spread = {0, 0}, .speed = Vec2(2)});
    // Particles leave along the object's up, here +X, and cover 2 * 0.5 = 1 unit before the object
    // moves.
    system.Object().SetUp(kRight);
    system.Emit(1);
    Seconds(0.5f);
    system.Object().SetPosition({0, 0, 5});
    EXPECT_THAT(Vec3(DrawnPose(system)[3]), IsNear(Vec3(1, 0, local ? 5 : 0)));
  }
}

TEST_F(ParticleSystemTest, ParticlesBounceToRestOrLieFlatOnTheFloor) {
  ParticleSettings falling{
      .offset = kUp, .lifetime = Vec2(9), .gravity = 10, .landing = Landing::Bounce};
  ParticleSystem& coin = Add(falling);
  // Add took its settings by value, so this change leaves the coin bouncing.
  falling.landing = Landing::Splat;
  ParticleSystem& drop = Add(falling);
  coin.Emit(1);
  drop.Emit(1);
  // A fall of one unit at 10 takes at most 0.45 seconds, so the coin is on its rebound by now.
  Seconds(0.6f);
  EXPECT_GT(coin.Particles()[0].position.y, 0.2f);
  Seconds(2);
  EXPECT_THAT(coin.Particles()[0].position, IsNear(Vec3(0, 0.1f, 0)));
  EXPECT_THAT(drop.Particles()[0].position, IsNear(Vec3(0, falling.floorHeight, 0)));
  // The zero in w leaves out the translation and turns just the direction; the disc's front must
  // end facing up.
  EXPECT_THAT(Normalize(Vec3(DrawnPose(drop) * Vec4(-kForward, 0))), IsNear(kUp));
}

}  // namespace
}  // namespace smithereens
