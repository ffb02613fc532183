/*
 * Checks the game screen's own parts: the health and gift bars, the damage flash, the coin
 * counter, the settings and the buttons around them. State is changed through game services or
 * scripted clicks, then sizes, scales and alphas are read from the widgets after timed waits. The
 * timings matter, as many checks look at an animation partway or just after its end.
 */
#include <set>

#include "core/helpers/enum_utility.h"
#include "core/profile/extended_user_profile.h"
#include "core/widgets/progress_bars.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/characters/character_manager.h"
#include "progression/locations/location_manager.h"
#include "progression/money/money_service.h"
#include "progression/promotions/promotion_configs.h"
#include "progression/unlocks/unlock_listener.h"
#include "puppet/lifecycle/puppet_data.h"
#include "screens/gallery/gallery_buttons.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/hud/gift_progress_bar.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/settings_menu.h"
#include "screens/tutorials/tutorial_button.h"
#include "services/vibration/vibration_controller.h"
#include "support/puppet_test.h"

namespace smithereens {
namespace {

using HudTest = PuppetTest;

TEST_F(HudTest, TheHealthBarFollowsDamageAndThenTheNextCharacter) {
  const ImageGraphic& fill = *game.Find<FillProgressBar>()->fillImage;
  BreakDownTo(0.5f);
  EXPECT_NEAR(fill.fillAmount, 0.5f, 0.02f);
  game.Run("use character Bunny\nexpect deaths == 0");
  EXPECT_EQ(fill.fillAmount, 1);
}

TEST_F(HudTest, UnderAnotherWindowThePuppetCannotBeHurt) {
  game.Run("click Draw\nexpect input == false");
  BreakDownTo(0.5f);
  // Damage dealt while input is off leaves the health whole. The same call works once the window
  // is closed, so the window alone made the difference.
  EXPECT_EQ(Health(), 1);
  game.Run("resume");
  BreakDownTo(0.5f);
  EXPECT_LE(Health(), 0.5f);
}

TEST_F(HudTest, EachDamageFlashStartsAfreshWithOneSplatChosenAtRandom) {
  DamageIndicator& flash = *game.Find<DamageIndicator>();
  const auto heightOf = [](const ImageGraphic& splat) {
    return splat.Object().Get<RectTransform>().SizeDelta().y;
  };
  const auto shownSplats = [&] {
    std::vector<const ImageGraphic*> shown;
    for (const auto& splat : flash.damageEffects) {
      if (splat->IsEnabled()) shown.push_back(splat.Get());
    }
    return shown;
  };

  std::set<const ImageGraphic*> chosen;
  for (int flashes = 0; flashes < 8; ++flashes) {
    flash.Show();
    ASSERT_EQ(shownSplats().size(), 1u);
    chosen.insert(shownSplats()[0]);
    // All splats are checked, hidden ones too, as each was stretched during its turn and must be
    // back at 1000 when a new flash starts.
    for (const auto& splat : flash.damageEffects) EXPECT_EQ(heightOf(*splat), 1000);
    game.Wait(1);
  }
  EXPECT_GT(chosen.size(), 1u);

  game.Wait(0.9);
  // The last flash began 1.9 seconds earlier, one in the loop and 0.9 here. By then the splat has
  // reached its full length and the flash has not yet faded.
  EXPECT_EQ(heightOf(*shownSplats()[0]), 1500);
  EXPECT_EQ(flash.viewGroup->alpha, 1);
}

TEST_F(HudTest, TheCoinCounterShowsEveryBalanceButBouncesOnceAtATime) {
  const MoneyWidgetView& view = *game.Find<MoneyWidgetView>();
  const SceneObject& counter = view.moneyScalePart->Object();
  auto& money = game.Get<IMoneyService>();
  money.AddMoney(10);
  game.Wait(0.15);
  // Arrives while the first bounce is running. The text changes at once, but the bounce is not
  // restarted: it is still going at 0.25 seconds and over by 0.35, only 0.2 after this call.
  money.AddMoney(5);
  EXPECT_EQ(view.moneyText->Text(), "15");

  game.Wait(0.1);
  EXPECT_GT(counter.LocalScale().x, 1);
  game.Wait(0.1);
  EXPECT_EQ(counter.LocalScale().x, 1);
}

TEST_F(HudTest, TheFlashOfAThrowEndsWithThePuppetThatThrew) {
  const CanvasGroup& flash = *game.Find<DamageIndicator>()->viewGroup;
  game.WaitUntil([&] { return flash.alpha == 1; }, 20, "the flash");
  // Changing the character removes the puppet that threw, and the flash must fade with it instead
  // of staying for its full time.
  game.Run("use character Bunny\nwait 0.4");
  EXPECT_EQ(flash.alpha, 0);
}

TEST_F(HudTest, TheGiftBarRunsFromOneThresholdToTheNextAndGoesWhenAllIsOwned) {
  auto& gifts = game.Get<LocationPlusCharacterPromotionConfig>().deathDataMap;
  gifts = {};
  // Added out of order on purpose, as the bar must run through the thresholds by size: 3, 8, 15.
  for (const int deaths : {15, 3, 8}) gifts[deaths] = {};
  PuppetData& data = game.Get<ExtendedUserProfile>().PuppetData();
  const Ref<LocationPlusCharacterProgressBarView> view =
      game.Find<LocationPlusCharacterProgressBarView>();
  view->Fade(0);
  EXPECT_EQ(view->group->alpha, 0);
  view->Fade(1, 0.25f);

  // With 5 deaths the bar lies between 3 and 8, so it shows (5 - 3) / (8 - 3) = 0.4. Reaching a
  // threshold empties it, and past the last one it must still show a share. The cases go upwards
  // because the death count can only be raised.
  const std::pair<int, float> kCases[] = {{2, 2 / 3.f}, {3, 0}, {5, 0.4f}, {20, 0.4f}};
  for (const auto& [deaths, share] : kCases) {
    while (data.DeathCount() < deaths) data.IncreaseDeathCount();
    game.Get<IUnlockListener>().OnUnlockSome();
    game.Wait(0.3);
    const float width = view->progressFill->Object().Get<RectTransform>().Size().x;
    EXPECT_NEAR(width, view->maxWidth * share, 0.01f) << deaths;
  }
  EXPECT_EQ(view->group->alpha, 1);

  for (const auto id : EnumUtility::GetValues<CharacterId>())
    game.Get<ICharacterManager>().Unlock(id);
  game.Step();
  // Owning every character is not enough while locations remain. The reference turns false only
  // when the bar itself is destroyed.
  EXPECT_TRUE(view);
  for (const auto id : EnumUtility::GetValues<LocationId>())
    game.Get<ILocationManager>().Unlock(id);
  game.Step();
  EXPECT_FALSE(view);
}

TEST_F(HudTest, TheSettingsAnswerOnlyWhileOpenAndVibrationStaysAsSet) {
  // A click on something that cannot be reached throws, which is how the closed menu is shown to
  // be out of play.
  EXPECT_ANY_THROW(game.Click("Vibration"));
  game.Run("click Settings\nclick Vibration\nclick CloseSettings");
  EXPECT_ANY_THROW(game.Click("PrivacyPolicy"));

  game.Restart();
  game.Run("start");
  EXPECT_FALSE(game.Get<IVibrationController>().IsVibrationEnabled());
  EXPECT_TRUE(game.Find<Settings::VibrationButton>()->offIcon->IsActive());
  game.Run("click Settings\nclick Vibration");
  EXPECT_TRUE(game.Get<IVibrationController>().IsVibrationEnabled());
  EXPECT_FALSE(game.Find<Settings::VibrationButton>()->offIcon->IsActive());
}

TEST_F(HudTest, RestartBringsAWholePuppetAndIsCounted) {
  BreakDownTo(0.5f);
  game.Run("click Restart\nwait 0.5\nexpect input == true\nexpect health == 1");
  EXPECT_EQ(game.Get<ExtendedUserProfile>().PuppetData().ReviveCount(), 1);
}

TEST_F(HudTest, TheGiftBarStillFillsLongAfterTheListedGifts) {
  PuppetData& data = game.Get<ExtendedUserProfile>().PuppetData();
  while (data.DeathCount() < 1001) data.IncreaseDeathCount();
  // A real death on top of the raised count makes the bar update itself, so no unlock needs to be
  // announced by hand as in the test above.
  BreakDownTo(0);
  game.Wait(0.3);
  const auto& view = *game.Find<LocationPlusCharacterProgressBarView>();
  const float width = view.progressFill->Object().Get<RectTransform>().Size().x;
  EXPECT_NEAR(width, view.maxWidth * 0.4f, 0.01f);
}

TEST_F(HudTest, ItsPartsCanBeFadedOutAndTheShopPointedAt) {
  auto& view = *game.Find<GameWindowView>();
  auto& shop = *game.Find<GalleryOpenButtonView>();
  view.HideButtonsGroup();
  view.HideWidgetsGroup();
  game.Wait(0.55);
  // An alpha lies between 0 and 1, so a sum of 0 means that both groups are hidden and the 2 below
  // that both are fully shown.
  EXPECT_EQ(view.buttonsGroup->alpha + view.widgetsGroup->alpha, 0);
  EXPECT_ANY_THROW(game.Click("Shop"));

  view.ShowButtonsGroup();
  view.ShowWidgetsGroup();
  shop.RunFingerAttentionAnimation(true);
  game.Wait(0.55);
  EXPECT_EQ(view.buttonsGroup->alpha + view.widgetsGroup->alpha, 2);
  EXPECT_EQ(shop.attention->finger->Alpha(), 1);
  // The pointing finger lies over the button and must not catch the click meant for it.
  game.Run("click Shop\nexpect input == false");
}

}  // namespace
}  // namespace smithereens
