/*
 * Kills the puppet and follows the knock-out window until it pays and revives. KnockOut waits
 * until the buttons work and notes the coins; RewardsPaid then gives what has come in since, in
 * units of the configured reward, so 2 means doubled. RewardsPaid therefore needs a KnockOut
 * before it.
 */
#include "core/profile/extended_user_profile.h"
#include "engine/ui/ui_probe.h"
#include "progression/knock_out/ko_window.h"
#include "progression/knock_out/ko_window_view.h"
#include "progression/money/money_service.h"
#include "progression/promotions/ko_config.h"
#include "progression/promotions/ko_data.h"
#include "support/puppet_test.h"

namespace smithereens {
namespace {

class KnockOutTest : public PuppetTest {
 protected:
  // Until the window's buttons work.
  void KnockOut() {
    BreakDownTo(0);
    game.Wait(2.7);
    _coinsBefore = Coins();
  }

  void KnockOutWithDoublingOnOffer() {
    Seen().SetKoWindowShowCount(game.Get<KOConfig>().timesWithoutReward);
    KnockOut();
  }

  int Coins() { return game.Get<IMoneyService>().Money(); }
  // The factor 1. makes this a floating-point division, so half a reward would show as 0.5 instead
  // of 0.
  double RewardsPaid() { return 1. * (Coins() - _coinsBefore) / game.Get<KOConfig>().money; }
  KOData& Seen() { return game.Get<ExtendedUserProfile>().KoData(); }
  KOWindow& Window() { return *game.Find<KOWindow>(); }

 private:
  int _coinsBefore = 0;
};

TEST_F(KnockOutTest, LeftAloneItPaysAfterFiveSecondsAndTheCoinsOutlastTheRun) {
  KnockOut();
  game.Wait(4.7);
  EXPECT_EQ(RewardsPaid(), 0);
  game.Run("wait 0.8\nexpect input == true\nexpect health == 1");
  EXPECT_EQ(RewardsPaid(), 1);

  game.Restart();
  game.Run("start\nexpect deaths == 1");
  EXPECT_EQ(RewardsPaid(), 1);
}

TEST_F(KnockOutTest, NothingCanBeClickedUntilTheStampHasLanded) {
  Seen().SetKoWindowShowCount(100);
  BreakDownTo(0);
  // Stops short of the 2.7 that KnockOut waits. An accepted tap would open an advertisement or
  // close the window, and the checks below exclude both.
  game.Wait(2.4);
  for (const char* name : {"Double", "Collect"}) {
    game.Tap(game.PlaceOf(ScreenCenter(*FindUiObjects(game.GetWorld(), name).at(0))));
  }
  game.Run("wait 0.5\nexpect window == KOWindow");
  EXPECT_FALSE(game.GetHost().IsOpen());
}

TEST_F(KnockOutTest, DoublingIsOfferedOnlyAfterTheFirstFewWindows) {
  // The first pass starts one short of the limit, and its window brings the count up to it, so the
  // second pass gets the offer.
  Seen().SetKoWindowShowCount(game.Get<KOConfig>().timesWithoutReward - 1);
  for (const bool offered : {false, true}) {
    KnockOut();
    EXPECT_EQ(Window().x2Button->button->AcceptsClicks(), offered);
    game.Run("resume");
    EXPECT_EQ(RewardsPaid(), 1);
  }
}

TEST_F(KnockOutTest, OneWindowPaysOnceWhateverIsClickedWhileItsAdvertisementIsPending) {
  KnockOutWithDoublingOnOffer();
  const int seenBefore = Seen().KoWindowShowCount();
  game.Click("Double");
  Window().closeButton->OnClick();
  Window().x2Button->button->OnClick();
  EXPECT_EQ(RewardsPaid(), 0);
  EXPECT_EQ(Health(), 0);

  // The last wait outlasts the automatic payout, which must not add to the doubled reward. The
  // count was read with the window already open, so it goes up after that.
  game.Run("wait 3.5\nresume\nwait 5.5");
  EXPECT_EQ(RewardsPaid(), 2);
  EXPECT_EQ(Seen().KoWindowShowCount(), seenBefore + 1);
}

TEST_F(KnockOutTest, AnAdvertisementThatIsClosedEarlyOrMissingStillPaysAndRevives) {
  for (const char* script : {"click Double\nwait 1\nclick CloseAd", "ads none\nclick Double"}) {
    KnockOutWithDoublingOnOffer();
    game.Run(script);
    game.Run("wait 0.5\nexpect input == true\nexpect health == 1");
    EXPECT_EQ(RewardsPaid(), 1) << script;
  }
}

}  // namespace
}  // namespace smithereens
