/*
 * Checks which weapons the bar lists and marks, what a pick reports, and when the bar opens and
 * closes. The game's scene starts with the bar open, and the tests drive it by script and compare
 * its content as one line of text from Items(). New weapons join the list when the bar next opens
 * or takes in a weapon put in hand, so the order of unlocking and opening matters here.
 */
#include "core/helpers/enum_utility.h"
#include "engine/ui/controls/scroll_view.h"
#include "playtest/attack.h"
#include "screens/hud/game_window.h"
#include "screens/weapon_bar/bar_items.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"
#include "screens/weapon_bar/weapon_bar_reorder.h"
#include "screens/weapon_bar/weapon_bar_view.h"
#include "support/services_test.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {
namespace {

using testing::Contains;
using testing::ContainsRegex;

class WeaponBarTest : public ServicesTest {
 protected:
  void SetUp() override { StartWithTheGamesScene(); }

  WeaponBarMediator& Bar() { return *game.Find<WeaponBarMediator>(); }
  void Unlock(WeaponId id) { game.Get<IWeaponUnlockService>().UnlockFree(id); }

  // The bar from the left, such as "Sword Knife* AK". A star marks a new weapon.
  std::string Items() {
    std::string text(EnumUtility::GetName(Bar().reorder->weaponItem->Id()));
    for (const auto& slot : Bar().reorder->otherItems) {
      // Slots without a weapon to show are inactive and are passed over. The weapon in hand has
      // its own item and comes first.
      if (!slot->Object().IsActive()) continue;
      const bool isNew = slot->view->newIndicator->IsActive();
      text += fmt::format(" {}{}", EnumUtility::GetName(slot->Id()), isNew ? "*" : "");
    }
    return text;
  }
};

TEST_F(WeaponBarTest, TheBarShowsTheWeaponThatTheShopTheDrawingOrAPrizePutsInHand) {
  game.Find<GameWindowActivity>()->hitCountForHideUi = 1000;  // It stays open whatever is hit.
  Unlock(WeaponId::AK);
  EXPECT_EQ(Items(), "Tap");  // What is new waits for the next opening.

  const int price = game.Get<WeaponsLibrary>()[WeaponId::Knife].price;
  // The script hands over exactly the price, so a balance that just covers the weapon has to be
  // enough.
  game.Run(fmt::format("use coins {}\nclick More\nwait 0.5\nclick WeaponKnife\nwait 0.5", price));
  ASSERT_TRUE(Bar().IsBarActive());
  EXPECT_EQ(Items(), "Knife AK* Tap");

  // Drawing has an item of its own outside the row. The row therefore stays as it was, and just
  // the selection mark moves.
  game.Run("use weapon DrawWeapon");
  EXPECT_EQ(Items(), "Knife AK* Tap");
  EXPECT_TRUE(Bar().reorder->drawItem->view->selectionMarks->IsActive());
  EXPECT_FALSE(Bar().reorder->weaponItem->view->selectionMarks->IsActive());

  // A weapon offer or a prize puts a weapon in hand while the bar is closed.
  Unlock(WeaponId::Iron);
  game.Run("click CloseBar\nwait 0.4\nuse weapon AK");
  ASSERT_FALSE(Bar().IsBarActive());
  EXPECT_EQ(Items(), "AK Iron Tap Knife");  // A closed bar shows no mark of new.
  EXPECT_TRUE(Bar().reorder->weaponItem->view->selectionMarks->IsActive());
}

TEST_F(WeaponBarTest, APickReportsTheWeaponPickedAndNotItsSuccessorInTheSlot) {
  Unlock(WeaponId::Knife);
  Unlock(WeaponId::AK);
  game.Run(
      "click CloseBar\nwait 0.4\nclick OpenBar\nwait 0.4\nclick Slot1\nexpect weapon == Knife");
  EXPECT_FALSE(Bar().IsBarActive());
  // The pick moves Knife into the hand and another weapon into Slot1. Reading the slot after that
  // move would report the wrong one.
  EXPECT_THAT(DescribeEvents(), Contains(ContainsRegex("^weapon .*=Knife")));

  Unlock(WeaponId::Iron);
  EXPECT_EQ(Items(), "Knife AK Tap");
  game.Run("wait 0.4\nclick OpenBar");
  // AK keeps its star because it has been shown but not picked, while Knife lost its own by being
  // picked.
  EXPECT_EQ(Items(), "Knife AK* Iron* Tap");
}

TEST_F(WeaponBarTest, EveryWeaponHasASlotWithinReachEvenAfterAHastyReopening) {
  for (const WeaponId id : EnumUtility::GetValues<WeaponId>()) Unlock(id);
  // No wait stands between closing and opening, so the bar reopens while it is still on its way
  // out. The drag then has to bring the far slots within reach.
  game.Run("click CloseBar\nclick OpenBar\nwait 0.5\ndrag 0.9 0.92 0.1 0.92 0.3");
  const ScrollView& list = *Bar().scroll->scrollRect;
  EXPECT_GT(list.NormalizedPosition(), 0.2f);

  game.Run("click Slot16\nexpect weapon == BFG\nwait 0.4");
  // Closing after the pick returns the list to its start and stops it from scrolling.
  EXPECT_EQ(list.NormalizedPosition(), 0);
  EXPECT_FALSE(list.IsEnabled());
}

TEST_F(WeaponBarTest, AHitClosesItAndLeavesTheFloorToTheFinger) {
  EXPECT_TRUE(Bar().IsBarActive());
  AttackFor(game, 1);
  EXPECT_FALSE(Bar().IsBarActive());

  // The test above drags the open list at a height of 0.92, so 0.91 lies about where an open bar
  // takes input. Once closed, the bar must ignore that spot and answer nearer the edge, at 0.98.
  game.Run("wait 0.3\ntap 0.6 0.91");
  EXPECT_FALSE(Bar().IsBarActive());
  game.Run("tap 0.6 0.98");
  EXPECT_TRUE(Bar().IsBarActive());
}

}  // namespace
}  // namespace smithereens
