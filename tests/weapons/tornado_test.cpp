/*
 * Holds a finger down with the tornado selected and follows the puppet's hips through being
 * caught, carried and let go. A caught puppet has kinematic hips, and a free one has simulated
 * hips under the parent they had at the start. The other tests end the hold by a death, a change
 * of weapon or character, or a restart of the level.
 */
#include "weapons/special/tornado.h"

#include "core/flow/level_commands.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "playtest/player.h"
#include "progression/levels/level_info_provider.h"
#include "puppet/lifecycle/puppet_services.h"
#include "support/game_test.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/special/attachable.h"

namespace smithereens {
namespace {

using State = MuscleController::State;

class TornadoTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start\nuse weapon Tornado");
    // Taken before any catch, as IsFree compares the hips' later parent with this one.
    home = Hips().Object().Parent();
  }

  MuscleController& Ragdoll() { return *game.Get<IPuppetInfo>().Master(); }
  Rigidbody& Hips() { return Ragdoll().Body(HumanBone::Hips); }
  bool IsFree() { return !Hips().IsKinematic() && Hips().Object().Parent() == home.Get(); }

  void Catch() {
    game.Press({0.5f, 0.5f});
    // Kinematic hips mark the catch itself; the further half second leaves time for the lift that
    // the height check relies on.
    game.WaitUntil([&] { return Hips().IsKinematic(); }, 1, "the catch");
    game.Wait(0.5);
  }

  Ref<SceneObject> home;
};

TEST_F(TornadoTest, CarriesAndShredsWithinTheBorderAndLetsGoAlive) {
  // The second round shows that a released puppet can be caught again.
  for (int round = 0; round < 2; ++round) {
    Catch();
    EXPECT_EQ(Ragdoll().GetState(), State::Dead);
    EXPECT_GT(Hips().Position().y, 1.6f);
    // The finger goes to the screen's left edge, but the tornado must stop at the border's XMin,
    // with the hips within 0.3 of it.
    game.MoveTo({0, 0.5f});
    game.Wait(1);
    const float edge = game.Get<ILevelInfoProvider>().Info().Border().XMin();
    EXPECT_NEAR(game.Find<TornadoRoot>()->Object().Position().x, edge, 0.01f);
    EXPECT_NEAR(Hips().Position().x, edge, 0.3f);

    game.MoveTo({0.5f, 0.5f});
    game.Wait(0.5);
    game.Release();
    EXPECT_FALSE(game.Find<TornadoRoot>());
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(Ragdoll().GetState(), State::Alive);
  }
  game.Run("expect health < 0.9");
}

TEST_F(TornadoTest, ACorpseStaysDownOnceReleased) {
  Catch();
  game.WaitUntil([&] { return game.Get<IPuppetDeathListener>().IsDeath(); }, 20, "the death");
  game.Release();
  // Long enough for a puppet that could still get up to do so.
  game.Wait(4);
  EXPECT_TRUE(IsFree());
  EXPECT_EQ(Ragdoll().GetState(), State::Dead);
  EXPECT_EQ(Ragdoll().GetBalance(), MuscleController::Balance::Fallen);
}

TEST_F(TornadoTest, ADisposedTornadoCatchesNothing) {
  TornadoRoot& tornado = game.Find<TornadoFactory>()->CreateTornado();
  tornado.Dispose();
  tornado.attach->Attach(*game.Find<AttachablePuppet>());
  game.Step(2);
  EXPECT_TRUE(IsFree());
}

TEST_F(TornadoTest, SurvivesTheLossOfItsWeaponItsPuppetOrItsScene) {
  Catch();
  game.Run("use weapon Sword");
  EXPECT_FALSE(game.Find<TornadoRoot>());
  EXPECT_TRUE(IsFree());
  EXPECT_EQ(Ragdoll().GetState(), State::Alive);
  // The finger from Catch is still down here, so this release arrives when its tornado has already
  // gone.
  game.Release();

  game.Run("use weapon Tornado");
  Catch();
  game.Run("use character Bunny\nwait 0.5");
  game.Release();
  EXPECT_FALSE(Hips().IsKinematic());
  EXPECT_EQ(Ragdoll().GetState(), State::Alive);

  Catch();
  const Ref<WeaponRoot> old = game.Get<IWeaponService>().Weapon();
  game.Get<RestartLevelCommand>().Execute();
  // Both halves are needed: the old scene's HUD could satisfy the second at once, so the old
  // weapon must have gone first.
  game.WaitUntil([&] { return !old && HudTakesInput(game); }, 5, "the new scene");
  game.Release();
  EXPECT_FALSE(game.Find<TornadoRoot>());
}

}  // namespace
}  // namespace smithereens
