/*
 * Takes each character through one life in the running game: it stands, is attacked until it is
 * knocked out, and is resumed. Scripts passed to the game drive every step, and the fixture's
 * helpers read the puppet's state between them. The shard places noted before the attack are the
 * measure for both the damage and the recovery.
 */
#include "content/characters/character_model.h"
#include "core/helpers/enum_utility.h"
#include "progression/characters/character_id.h"
#include "puppet/body/body_fragment.h"
#include "puppet/lifecycle/puppet_root.h"
#include "support/game_test.h"

namespace smithereens {
namespace {

class CastTest : public GameTest, public testing::WithParamInterface<CharacterId> {
 protected:
  // Looked up on each call, so no reference to a puppet is held while a script runs.
  SceneObject& Puppet() { return game.Find<PuppetRoot>()->Object(); }

  void ExpectStanding() {
    const Proportions proportions = ProportionsOf(game.GetWorld(), GetParam());
    EXPECT_NEAR(Puppet().FindChild("Head_Segment")->Position().y,
                proportions.NeckHeight() + proportions.head.length, 0.3f);
  }

  // Where each shard that is on the body sits on its part.
  std::vector<Vec3> ShardPlaces() {
    std::vector<Vec3> places;
    for (const Ref<BodyFragment>& shard : Puppet().FindAllInChildren<BodyFragment>()) {
      places.push_back(shard->Object().LocalPosition());
    }
    return places;
  }

  bool LooksKnockedOut() { return Puppet().FindChild("Eyes")->FindChild("KnockedOut")->IsActive(); }
};

TEST_P(CastTest, StandsIsKnockedOutByTheFingerAndRevivesWhole) {
  game.Launch();
  game.Run(fmt::format("start\nuse character {0}\nwait 2\nexpect character == {0}",
                       EnumUtility::GetName(GetParam())));
  ExpectStanding();
  const std::vector<Vec3> whole = ShardPlaces();

  const double began = game.GetWorld().Time();
  game.Run("attack 20");
  RecordProperty("seconds", fmt::format("{:.1f}", game.GetWorld().Time() - began));
  game.Run("wait 0.2\nexpect deaths == 1");
  // Integer division: of 150 shards, at most 36 may remain, as 150 / 4 is 37. A puppet that had no
  // shards to begin with fails too, since 0 < 0 is false.
  EXPECT_LT(ShardPlaces().size(), whole.size() / 4);
  EXPECT_TRUE(LooksKnockedOut());

  game.Run("resume\nwait 4\nexpect health == 1");
  ExpectStanding();
  // The order may differ, but each place must come back exactly, with no tolerance.
  EXPECT_THAT(ShardPlaces(), testing::UnorderedElementsAreArray(whole));
  EXPECT_FALSE(LooksKnockedOut());
}

INSTANTIATE_TEST_SUITE_P(Everyone, CastTest,
                         testing::ValuesIn(EnumUtility::GetValues<CharacterId>().begin(),
                                           EnumUtility::GetValues<CharacterId>().end()),
                         [](const auto& test) {
                           // GoogleTest needs these names to be unique and made of letters, digits
                           // and underscores.
                           return std::string(EnumUtility::GetName(test.param));
                         });

}  // namespace
}  // namespace smithereens
