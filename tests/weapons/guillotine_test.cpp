/*
 * Drives the guillotine through the running game and follows the puppet through capture, beheading
 * and recovery by reading its state between timed waits. The fixture's accessors look the puppet
 * and the machine up anew on each call, because applying a character replaces the puppet in the
 * middle of a test. The first test brackets the cut between 2.7 and 2.8 seconds and the end
 * between 5.7 and 5.8, and the waits in the next two tests can be measured against that.
 */
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/scene/input.h"
#include "progression/characters/character_manager.h"
#include "puppet/face/speech.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "support/game_test.h"
#include "weapons/deadly/follow_lamp.h"
#include "weapons/deadly/guilotine.h"
#include "weapons/effects/movement.h"

namespace smithereens {
namespace {

using Balance = MuscleController::Balance;
using State = MuscleController::State;

class GuillotineTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start\nuse location DeathCell");
  }

  IPuppetInfo& Puppet() { return game.Get<IPuppetInfo>(); }
  MuscleController& Master() { return *Puppet().Master(); }
  Guilotine& Machine() { return *game.Find<Guilotine>(); }
  float BladeHeight() { return Machine().Object().FindChild("Blade")->Position().y; }
  Vec3 Head() { return Master().Body(HumanBone::Head).CenterOfMass(); }
  bool IsBeheaded() { return Master().IsDisconnected(Master().MuscleIndex(HumanBone::Head)); }

  void ExpectToWalkItsRoad() {
    game.WaitUntil([this] { return Master().GetBalance() == Balance::Standing; }, 6, "it to stand");
    // Taken after the puppet stands, so that getting up is not counted as walking.
    const Vec3 from = Puppet().RenderRoot()->Position();
    const auto hasWalked = [&] {
      return glm::distance(Puppet().RenderRoot()->Position(), from) > 0.5f;
    };
    game.WaitUntil(hasWalked, 10, "it to walk");
    EXPECT_GT(Head().y, 1.8f);
  }
};

TEST_F(GuillotineTest, AHeldKeyRunsOneSequenceAndThePuppetWalksOffWhole) {
  const float raised = BladeHeight();
  // The key goes down here and stays down for 1.8 + 0.9 + 0.1 + 2.9 = 5.7 seconds, nearly the
  // whole sequence, so a restart caused by holding it would show.
  game.GetWorld().System<Input>().PostKey('G', true);
  game.Wait(1.8);
  EXPECT_LT(glm::distance(Puppet().RenderRoot()->Position(), Machine().puppetPosition->Position()),
            0.01f);
  const Vec3 onBlock = Head();

  game.Wait(0.9);
  EXPECT_FALSE(IsBeheaded());
  game.Wait(0.1);
  EXPECT_TRUE(IsBeheaded());
  EXPECT_EQ(Master().GetState(), State::Dead);
  EXPECT_LT(BladeHeight(), raised - 1);

  game.Wait(2.9);
  game.GetWorld().System<Input>().PostKey('G', false);
  EXPECT_GT(glm::distance(Head(), onBlock), 0.5f) << "the head rolls, as far as the wall lets it";
  EXPECT_TRUE(Machine().IsRunning());
  // The inactive search is needed because the bubble is expected to be hidden, and a plain Find
  // could give nothing to dereference.
  EXPECT_FALSE(game.Find<SpeechBubble>(Search::IncludeInactive)->IsActive());
  game.Wait(0.1);
  EXPECT_FALSE(Machine().IsRunning());
  EXPECT_FALSE(IsBeheaded());
  EXPECT_FALSE(Puppet().PhysicRoot()->RootRigidbody().IsKinematic());

  ExpectToWalkItsRoad();
  EXPECT_FALSE(IsBeheaded());
  EXPECT_NEAR(BladeHeight(), raised, 0.01f);
  game.Run("expect health == 1\nexpect deaths == 0");
}

TEST_F(GuillotineTest, ANewPuppetEndsTheSequenceAndLiftsTheBlade) {
  const float raised = BladeHeight();
  // Half a second falls before the cut and three seconds after it, so the interruption meets a
  // whole puppet and then a beheaded one.
  for (const double after : {0.5, 3.0}) {
    game.PressKey('G');
    game.Wait(after);
    ASSERT_TRUE(Machine().IsRunning());
    game.Get<ICharacterManager>().Apply(CharacterId::Stickman);
    game.Wait(3);
    EXPECT_FALSE(Machine().IsRunning());
    EXPECT_EQ(Master().GetState(), State::Alive);
    EXPECT_NEAR(BladeHeight(), raised, 0.01f);
  }
}

TEST_F(GuillotineTest, AKnockedOutPuppetIsLeftToItsWindow) {
  // Knocked out on the block, and then offered again as a corpse.
  const Subscription nearlyOut =
      game.Get<IPuppetHealth>().OnHealthChange.Subscribe([this](float health) {
        if (health < 0.05f && health > 0) Machine().Apply();
      });
  game.Run("attack 60");
  game.PressKey('G');
  // Six seconds outlast a full sequence, so the puppet still being dead and whole is what shows
  // that none took place.
  game.Wait(6);
  EXPECT_FALSE(Machine().IsRunning());
  game.Run("expect dead == true\nresume");
  EXPECT_FALSE(IsBeheaded());
  ExpectToWalkItsRoad();
}

TEST_F(GuillotineTest, TheLampFollowsEveryPuppet) {
  const FollowComponent& lamp = *game.Find<FollowLamp>()->followComponent;
  EXPECT_EQ(lamp.Target.Get(), &Puppet().PhysicRoot()->RootRigidbody().Object());
  game.Get<ICharacterManager>().Apply(CharacterId::Stickman);
  game.Step();
  Master().Teleport({1, 0, 0}, Quat(), true);
  game.Wait(1.5);
  EXPECT_NEAR(lamp.CurrentPosition().x, 1, 0.2f);
}

}  // namespace
}  // namespace smithereens
