/*
 * Swings, burns and punches with hand-held weapons in the running game, and reads the result as
 * weapon rotation, puppet health or balance. Use starts a level and picks the weapon; drags then
 * reach it as finger moves, one at a time or spread over a given duration. Turn reads the rotation
 * from the object that carries RotateWhileHold.
 */
#include "content/locations/stage.h"
#include "core/flow/level_commands.h"
#include "engine/particles/particle_system.h"
#include "engine/ragdoll/muscle_controller.h"
#include "playtest/attack.h"
#include "puppet/lifecycle/puppet_services.h"
#include "support/game_test.h"
#include "weapons/swung/swung_weapon.h"
#include "weapons/tap/hand_weapon.h"

namespace smithereens {
namespace {

constexpr Vec2 kBelly{0.5f, 0.58f};

Quat Turn(HeadlessGame& game) { return game.Find<RotateWhileHold>()->Object().Rotation(); }

float DegreesBetween(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value, and rounding can push a dot past 1,
  // where acos gives no number. A dot of 0.7071 gives 2 x 45 = 90 degrees.
  return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

class SwungTest : public GameTest {
 protected:
  void SetUp() override { game.Launch(); }

  void Use(std::string_view weapon) {
    game.Run(fmt::format("start\nuse weapon {}\nwait 0.5", weapon));
  }

  MuscleController& Ragdoll() { return *game.Get<IPuppetInfo>().Master(); }
  float Health() { return game.Get<IPuppetInfo>().Health(); }
};

TEST_F(SwungTest, AWildDragStaysWithinTheStepAndTheLimits) {
  Use("Sword");
  game.Press(kBelly);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    for (int lap = 0; lap < 15; ++lap) {
      const Quat before = Turn(game);
      // Each corner after the first starts again one fifteenth of the way out from the belly, so
      // the finger jumps back across the view; the limit of 5.1 degrees must hold over that jump
      // too.
      game.MoveTo(glm::mix(kBelly, corner, (lap + 1) / 15.f));
      EXPECT_LE(DegreesBetween(before, Turn(game)), 5.1f);
      // These are quaternion parts, not angles: 0.3 about a single axis is a turn of 2 x
      // asin(0.3), about 35 degrees.
      EXPECT_LE(std::max(std::abs(Turn(game).x), std::abs(Turn(game).y)), 0.3001f);
    }
  }
}

TEST(SwungSizeTest, TheSameDragTurnsAlikeInAnyWindow) {
  const LogCapture log;
  const auto turnAt = [](IVec2 size) {
    HeadlessGame game({.size = size});
    game.Launch();
    game.Run("start\nuse weapon Sword\nwait 0.2");
    const Quat rest = Turn(game);
    game.Drag({0.3f, 0.4f}, {0.7f, 0.6f}, 0.5);
    return DegreesBetween(rest, Turn(game));
  };
  const float small = turnAt({360, 640});
  // Without a real turn here, two weapons that never moved would agree as well.
  EXPECT_GT(small, 20);
  EXPECT_NEAR(turnAt({1080, 1920}), small, 0.5f);
}

TEST_F(SwungTest, AFirstLevelSwipeFellsWithTheBatAndOnlyCutsWithTheSword) {
  for (const auto& [weapon, fells] : {std::pair("Sword", false), {"Baseball_Bat", true}}) {
    Use(weapon);
    const float before = Health();
    game.Drag({0.25f, 0.6f}, {0.75f, 0.6f}, 0.3);
    game.Wait(0.3);
    EXPECT_EQ(Ragdoll().GetBalance() != MuscleController::Balance::Standing, fells) << weapon;
    EXPECT_LT(Health(), before) << weapon;
    game.Restart();
  }
}

TEST_F(SwungTest, ALastingEffectIsSpawnedOnceAndDiesAwayWhenTheBladeLeaves) {
  Use("Jedi_Saber");
  const auto before = game.GetWorld().FindAll<ParticleSystem>();
  // Had the second call spawned its own effect, the first would still stand at x = 1 and fail the
  // check below.
  for (const float x : {1, 2}) game.Find<ContinuousPuppetFX>()->RefreshParticle({x, 9, 0});
  auto spawned = game.GetWorld().FindAll<ParticleSystem>();
  std::erase_if(spawned, [&](const auto& each) { return std::ranges::count(before, each) > 0; });
  ASSERT_FALSE(spawned.empty());
  for (const auto& effect : spawned) EXPECT_EQ(effect->Object().Position().x, 2);

  game.Drag({0.2f, 0.5f}, {0.8f, 0.5f}, 0.5);
  game.WaitUntil([&] { return !spawned.front(); }, 5, "the effect to go");
}

TEST_F(SwungTest, ABladeLeftInThePuppetBurnsOnlyWhileItIsHeld) {
  Use("Jedi_Saber");
  game.Drag({0.2f, 0.45f}, {0.45f, 0.5f}, 0.3);
  game.Wait(0.1);
  const float left = Health();
  game.Wait(0.5);
  EXPECT_EQ(Health(), left);
  game.Drag({0.45f, 0.5f}, {0.45f, 0.5f}, 0.5);
  EXPECT_LT(Health(), left);
}

TEST_F(SwungTest, TheSweepReachesEveryShardOfTheTallestAndOfOneLyingInAnyCorner) {
  Use("Sword");
  game.Run("use character Slender\nattack 30");
  for (const float x : {kArena.min.x + 0.5f, kArena.max.x - 0.5f}) {
    for (const float z : {kArena.min.z + 0.5f, kArena.max.z - 0.5f}) {
      game.Run("resume\nuse character Stickman");
      // The yaw turns the puppet towards the middle: 0 faces along +z where z is negative, and 180
      // faces back where it is positive.
      Ragdoll().Teleport({x, 0, z}, FromEuler({0, z < 0 ? 0 : 180, 0}), true);
      Ragdoll().SetState(MuscleController::State::Dead);
      game.Wait(1);
      EXPECT_TRUE(AttackFor(game, 30)) << "at " << x << ", " << z;
    }
  }
}

TEST_F(SwungTest, ASwingEndsCleanlyWithItsWeaponItsPuppetOrItsScene) {
  Use("DrawWeapon");
  const std::function<void()> interruptions[] = {
      [&] { game.Run("use weapon Pick"); },
      [&] { game.Run("use character Bunny"); },
      [&] { game.Get<RestartLevelCommand>().Execute(); },
  };
  for (const auto& interrupt : interruptions) {
    const float before = Health();
    game.Press({0.2f, 0.58f});
    for (int frame = 0; frame < 90; ++frame) {
      // The cosine starts the finger at 0.5 - 0.3 = 0.2, where it was pressed, and sweeps it to
      // 0.8 and back about every 31 frames. After the interruption at frame 45 the moves go on, so
      // the drag outlives the weapon, puppet or scene it began with.
      game.MoveTo(kBelly - Vec2(0.3f * std::cos(frame / 5.f), 0));
      if (frame != 45) continue;
      EXPECT_LT(Health(), before);
      interrupt();
    }
    game.Release();
  }
  game.Run("resume\nexpect health == 1");
  EXPECT_EQ(game.GetWorld().FindAll<RotateWhileHold>().size(), 1u);
}

TEST_F(SwungTest, TheGlovesPunchInTurnAndComeBackFromAHitEarly) {
  Use("Hand");
  const auto& gloves = *game.Find<FireForHandWeapon>();
  const auto reach = [](const Ref<Hand>& hand) { return hand->handPart->LocalPosition().z; };
  constexpr Vec2 kWall{0.2f, 0.3f};

  game.Tap(kWall);
  EXPECT_TRUE(gloves.left->IsMoving() && !gloves.right->IsMoving());
  game.Tap(kWall);
  game.Tap(kWall);  // The left is still out, and keeps its turn.
  EXPECT_TRUE(gloves.right->IsMoving());
  game.Wait(0.6);
  EXPECT_EQ(reach(gloves.left) + reach(gloves.right), 0);

  game.Tap(kBelly);
  // The left leads again because the third tap did not use up its turn.
  EXPECT_TRUE(gloves.left->IsMoving());
  float furthest = 0;
  for (; gloves.left->IsMoving(); game.Step()) furthest = std::max(furthest, reach(gloves.left));
  EXPECT_THAT(furthest, testing::AllOf(testing::Gt(3), testing::Lt(5.5f)));
  EXPECT_LT(Health(), 1);
}

}  // namespace
}  // namespace smithereens
