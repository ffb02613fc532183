/*
 * Drives the coin balance, the experience total and the level through zero, negative, fractional
 * and huge amounts. Coin tests build a service straight on the profile, so a service built later
 * reads what an earlier one stored. Experience tests go through StartExperience; the level then
 * follows the experience service and reports to analytics.
 */
#include <climits>

#include "core/profile/extended_user_profile.h"
#include "progression/experience/experience_config.h"
#include "progression/experience/experience_data.h"
#include "progression/experience/experience_level.h"
#include "progression/experience/experience_service.h"
#include "progression/money/money_service.h"
#include "progression/money/money_size_library.h"
#include "services/analytics/game_analytics.h"
#include "support/services_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

class BalancesTest : public ServicesTest, public Owner {
 protected:
  void SetUp() override { Start(); }

  ExtendedUserProfile& Profile() { return game.Get<ExtendedUserProfile>(); }
  MoneyService MakeMoney() { return {Profile(), game.Get<MoneySizeLibrary>()}; }

  void StartExperience(int saved) {
    // Saved before the service exists, so that it starts from a stored value. The level is built
    // on the experience service, so that one is created and initialized first.
    Profile().Experience().SetExperience(saved);
    experience.emplace(Profile()).Initialize();
    level.emplace(_config, *experience, Profile(), game.Get<GameAnalytics>()).Initialize();
  }

  std::optional<ExperienceService> experience;
  std::optional<ExperienceLevel> level;

 private:
  ExperienceConfig _config{.levelExperience = 100};
};

TEST_F(BalancesTest, CoinsStayInRangeAndSurviveARestart) {
  {
    MoneyService money = MakeMoney();
    std::vector<int> balances;
    Listen(money.OnMoneyChange, [&](int balance) { balances.push_back(balance); });
    // The list expects one entry per call, even where the balance stays put: removing INT_MIN
    // leaves 50, and adding to INT_MAX does not wrap.
    money.AddMoney(50);
    money.RemoveMoney(INT_MIN);
    money.RemoveMoney(80);
    money.AddMoney(INT_MAX);
    money.AddMoney(MoneySize::Huge);
    money.RemoveMoney(INT_MAX - 7);
    EXPECT_THAT(balances, ElementsAre(50, 50, 0, INT_MAX, INT_MAX, 7));
  }
  game.Restart();
  EXPECT_EQ(MakeMoney().Money(), 7);
}

TEST_F(BalancesTest, AStoredCountReadsAsTheNearestValidBalance) {
  struct Case {
    double stored;
    int balance;
    int afterEarningTen;
  };
  MoneyService money = MakeMoney();
  for (const Case& each : {Case{12.9, 12, 22}, Case{-500, 0, 10}, Case{-1e300, 0, 10},
                           Case{1e300, INT_MAX, INT_MAX}, Case{std::nan(""), 0, 10}}) {
    // Cleared so that no case inherits the last one's count. Earning starts from the balance as
    // read: -500 plus 10 gives 10, not -490.
    Profile().ResetItem("Coins");
    Profile().AddItem("Coins", each.stored);
    EXPECT_EQ(money.Money(), each.balance) << each.stored;
    money.AddMoney(10);
    EXPECT_EQ(Profile().GetItemCount("Coins"), each.afterEarningTen) << each.stored;
  }
}

TEST_F(BalancesTest, TheLevelCatchesUpOneStepAtATimeAndReportsEach) {
  StartExperience(99);
  EXPECT_EQ(level->Level(), 1);
  // The first gain makes 99 + 251 = 350, hence expa=350 in all three events. With 100 per level
  // that is level 4, half full.
  for (const int gain : {251, 0, 0, 0}) experience->AddExperience(gain);

  EXPECT_EQ(level->Level(), 4);
  EXPECT_FLOAT_EQ(level->LevelPercent(), 0.5f);
  EXPECT_THAT(DescribeEvents(), ElementsAre("level_up level=2 expa=350 play_time=0",
                                            "level_up level=3 expa=350 play_time=0",
                                            "level_up level=4 expa=350 play_time=0"));
}

TEST_F(BalancesTest, ExperienceStaysInRange) {
  StartExperience(-40);
  EXPECT_EQ(experience->Experience(), 0);
  experience->AddExperience(INT_MAX);
  experience->AddExperience(5);
  EXPECT_EQ(Profile().Experience().Experience(), INT_MAX);
  // INT_MAX ends in 47, and 100 points make a level, so the bar shows 47 / 100.
  EXPECT_FLOAT_EQ(level->LevelPercent(), 0.47f);

  experience->SetExperience(-1);
  EXPECT_EQ(Profile().Experience().Experience(), 0);
  experience->SetExperience(250);
  EXPECT_EQ(Profile().Experience().Experience(), 250);
  EXPECT_FLOAT_EQ(level->LevelPercent(), 0.5f);
}

}  // namespace
}  // namespace smithereens
