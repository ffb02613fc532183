/*
 * Disturbs the running game with double clicks, deaths and reloads, and checks that it settles
 * back into play. Each round ends in ExpectOnlyTheHud, which runs a short script to resume play
 * before it asserts anything. The rounds of a test share one game, so what one leaves behind is
 * carried into the next.
 */
#include "core/flow/level_commands.h"
#include "core/windows/base_window.h"
#include "engine/ui/layout/canvas.h"
#include "progression/promotions/ko_config.h"
#include "progression/promotions/ko_data.h"
#include "progression/promotions/promotion_configs.h"
#include "screens/cropping/pictrim.h"
#include "screens/hud/game_window.h"
#include "screens/hud/game_window_mediator.h"
#include "support/shop_test.h"

// Clicks, deaths and reloads that come while a window is still on its way in or out.
namespace smithereens {
namespace {

// Frames: at once, inside a window's fade, as its hide ends, and just after.
constexpr int kGaps[] = {0, 6, 11, 14};

class ImpatientPlayerTest : public ShopTest {
 protected:
  // The second press lands on whatever is there by then.
  void ClickTwice(std::string_view name, int gap) {
    game.Click(name);
    // The place is read from the pointer straight after the first click. The second press goes to
    // that place and not to the name, so the button may be gone by then or another may lie there.
    const Vec2 place = game.PlaceOf(game.GetWorld().System<Input>().PointerPosition());
    game.Step(gap);
    game.Tap(place);
  }

  // The HUD alone is up, at full strength, over a puppet that can be hurt.
  void ExpectOnlyTheHud() {
    game.Run("wait 0.3\nresume\nwait 0.3\nexpect window == GameWindow");
    for (const auto& window : game.GetWorld().FindAll<BaseCameraWindow>()) {
      // Comparing the two booleans checks both directions: GameWindow has to be active, and the
      // other windows found here must not be.
      EXPECT_EQ(window->IsActive(), window.Get() == game.Find<GameWindow>())
          << window->Object().Name();
    }
    EXPECT_FALSE(game.Find<Pictrim>() && game.Find<Pictrim>()->IsOpen());
    EXPECT_EQ(game.Find<GameWindowView>()->windowGroup->alpha, 1);
    EXPECT_FALSE(Segment(HumanBone::Head).IgnoreDamage());
  }
};

TEST_F(ImpatientPlayerTest, ADoubleClickIntoOrOutOfAWindowLeavesNoneBehind) {
  UnlockEverything();
  const std::pair<const char*, const char*> kSetUpsAndButtons[] = {
      {"", "Draw"},
      {"", "Shop"},
      {"click Draw\nwait 0.3", "Close"},
      {"click Shop\nwait 0.3", "Close"},
      {"click Shop\nwait 0.3\nclick CharactersTab", "CharacterBunny"},
      {"click Shop\nwait 0.3\nclick FacesTab", "NewPhoto"},
      {"", "Photo"},
      {"click Photo\nwait 0.3", "Close"}};
  // Eight pairs times four gaps make 32 rounds. An empty set-up starts from the HUD that the round
  // before has to leave.
  for (const auto& [setUp, button] : kSetUpsAndButtons) {
    for (const int gap : kGaps) {
      SCOPED_TRACE(fmt::format("{} / {} after {} frames", setUp, button, gap));
      game.Run(setUp);
      ClickTwice(button, gap);
      ExpectOnlyTheHud();
    }
  }
}

TEST_F(ImpatientPlayerTest, ADoubleClickPaysBuysAndRestartsOnce) {
  // With these settings at zero, the four deaths below must each bring the KO window, as its show
  // count has to keep pace with them.
  game.Get<WeaponPromotionConfig>().deathToPromotion = 0;
  game.Get<RoulettePromotionConfig>() = {0, 0, 0};
  for (int death = 0; const int gap : kGaps) {
    SetCoins(0);
    Die(++death);
    game.Wait(2.4);
    ClickTwice("Collect", gap);
    EXPECT_EQ(Profile().KoData().KoWindowShowCount(), death);
    // The balance starts the round at 0, so a sum below twice the KO money rules out a second
    // payment.
    EXPECT_LT(Coins(), 2 * game.Get<KOConfig>().money);
    ExpectOnlyTheHud();
  }

  SetCoins(100'000);
  OpenShop();
  ClickTwice("WeaponKnife", 0);
  EXPECT_THAT(Events("get_weapon"), testing::SizeIs(1));
  ExpectOnlyTheHud();

  ClickTwice("Restart", 0);
  ExpectOnlyTheHud();
  EXPECT_EQ(Profile().PuppetData().ReviveCount(), 1);
}

TEST_F(ImpatientPlayerTest, ADeathUnderAPressedButtonOpensOnlyItsOwnWindow) {
  // Press and Release stand apart so that the death falls between them.
  game.Press(game.PlaceOf(ScreenCenter(*FindUiObjects(game.GetWorld(), "Shop").at(0))));
  BreakDownTo(0);
  game.Release();
  game.Run("wait 0.5\nexpect window == KOWindow");
  ExpectOnlyTheHud();
}

TEST_F(ImpatientPlayerTest, ADeathAsTheDrawWindowClosesEndsInPlay) {
  game.Run("click Draw\nwait 0.3\nclick Close");
  // Damage is tried anew after each frame until it gets through, so the death comes as early as
  // the closing window allows. The limit of 30 frames ends the loop if it never does.
  for (int frame = 0; frame < 30 && Health() > 0; ++frame) {
    game.Step();
    BreakDownTo(0);
  }
  game.Run("wait 0.5\nexpect window == KOWindow\nexpect input == false");
  ExpectOnlyTheHud();
}

TEST_F(ImpatientPlayerTest, AReloadWhileAWindowOpensEndsInPlay) {
  const std::function<void()> kOpenings[] = {
      [&] { game.Click("Draw"); }, [&] { game.Click("Shop"); },
      [&] { game.Run("click Draw\nwait 0.3\nclick Close"); }, [&] { BreakDownTo(0); }};
  // Two openings, one closing and one death, each met at three gaps, make 12 reloads.
  for (const auto& open : kOpenings) {
    for (const int gap : {0, 5, 11}) {
      open();
      game.Step(gap);
      game.Get<RestartLevelCommand>().Execute();
      ExpectOnlyTheHud();
    }
  }
}

}  // namespace
}  // namespace smithereens
