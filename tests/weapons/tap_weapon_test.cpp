/*
 * Plays taps on a running game and judges them by the puppet's fragments and the movement of its
 * head. Fragments are counted by a predicate, as detached or as cooling down after damage, so that
 * the two outcomes of a tap can be told apart.
 */
#include "weapons/tap/tap_weapon.h"

#include "puppet/body/body_fragment.h"
#include "support/puppet_test.h"

namespace smithereens {
namespace {

class TapWeaponTest : public PuppetTest {
 protected:
  int CountFragments(bool (*holds)(const BodyFragment&)) {
    const auto all = game.GetWorld().FindAll<BodyFragment>(Search::IncludeInactive);
    return static_cast<int>(std::ranges::count_if(all, [&](auto& each) { return holds(*each); }));
  }
};

TEST_F(TapWeaponTest, ANewPlayersTapBreaksSeveralFragmentsAndALaterOneBruisesOne) {
  auto& finger = *game.Find<FireForTapWeapon>();
  finger.tapOffset = {5000, 0};  // Misses, so the tap's own position is tried.
  const auto isBroken = [](const BodyFragment& each) { return !each.IsAttached(); };
  const auto isCooling = [](const BodyFragment& each) { return each.IsDamageCooldown(); };

  game.Tap(PlaceOf(PositionOf(HumanBone::Head)));
  const int broken = CountFragments(isBroken);
  EXPECT_EQ(broken, finger.multiply / 2) << "a fragment takes two passes";
  EXPECT_EQ(CountFragments(isCooling), 0);

  // With the count at zero the tap bruises: nothing more may come off, and exactly one fragment
  // may cool down.
  finger.untilKO = 0;
  game.Tap(PlaceOf(PositionOf(HumanBone::Chest)));
  EXPECT_EQ(CountFragments(isBroken), broken);
  EXPECT_EQ(CountFragments(isCooling), 1);
}

TEST_F(TapWeaponTest, ATapPushesThePuppetAway) {
  bool staggered = false;
  const Vec3 before = PositionOf(HumanBone::Head);
  game.Tap(PlaceOf(before));
  for (int frame = 0; frame < 15; ++frame) {
    game.Step();
    // Keeps any hit over the 15 frames, as the head may have swung back by the last.
    staggered |= PositionOf(HumanBone::Head).z > before.z + 0.1f;
  }
  EXPECT_TRUE(staggered);
}

}  // namespace
}  // namespace smithereens
