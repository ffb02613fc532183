/*
 * Runs promotions, trials, gifts and location progress inside the real Game scene, with extra
 * bindings and windows added for them. The fixture hooks in while the game is composed; the tests
 * then cause a death, a reload or a number of hits, let game time pass, and look at windows,
 * ownership, coins and analytics. Timing matters: several waits stop just before and just after a
 * step to show when it happens.
 */
#include "app/configs_installer.h"
#include "app/game_scene_installer.h"
#include "app/windows_path_provider.h"
#include "content/scenes/game_scene.h"
#include "content/screens/gift_windows.h"
#include "content/screens/hud.h"
#include "core/flow/level_commands.h"
#include "core/flow/scene_loader.h"
#include "core/profile/extended_user_profile.h"
#include "engine/scene/template_library.h"
#include "engine/ui/ui_probe.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_manager.h"
#include "progression/gift/location_plus_character_mediator.h"
#include "progression/gift/location_plus_character_window.h"
#include "progression/hero_trial/character_promotion.h"
#include "progression/hero_trial/character_promotion_config.h"
#include "progression/hero_trial/character_window.h"
#include "progression/hero_trial/switch_character_command.h"
#include "progression/hero_trial/trial_triggers.h"
#include "progression/levels/level_info_provider.h"
#include "progression/locations/location_manager.h"
#include "progression/locations/location_progress.h"
#include "progression/locations/location_window.h"
#include "progression/promotions/gift_promotion.h"
#include "progression/promotions/promotion_configs.h"
#include "progression/promotions/promotion_data.h"
#include "progression/promotions/weapon_promotion_mediator.h"
#include "progression/promotions/weapon_promotion_window.h"
#include "progression/rewards/game_reward_service.h"
#include "progression/rewards/give_fly_reward_command.h"
#include "puppet/death/death_commands.h"
#include "puppet/death/death_pipeline.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/hud/ui_hub.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"
#include "services/analytics/level_events.h"
#include "support/analytics_files.h"
#include "support/puppet_test.h"
#include "weapons/effects/hit_listener.h"

namespace smithereens {
namespace {

using enum CharacterId;

class PathsWithDormantWindows final : public IPathWindowProvider {
 public:
  // Answers for the two extra windows and hands other types on to WindowsPathProvider. The two
  // strings must match the names under which the fixture registers the templates.
  std::string_view PathOf(TypeId window) const override {
    if (window == TypeOf<CharacterWindow>()) return "windows/character_window";
    if (window == TypeOf<LocationWindow>()) return "windows/location_window";
    return WindowsPathProvider().PathOf(window);
  }
};

// The real Game scene, with all that the shipped game leaves unbound.
void InstallWithDormantFlows(Container& scene) {
  scene.Bind<SwitchCharacterWithAnimationCommand>();
  scene.Bind<CharacterPromotion>().As<ICharacterPromotion>().WithSteps();
  scene.Bind<CharacterPromotionStart>().WithSteps();
  scene.Bind<CharacterPromotionEnd>().WithSteps();
  scene.Bind<LocationPlusCharacterPromotionAfterDeath>();
  // Basement is left out of the order, so Forest is the first location to be earned and Space the
  // second.
  scene.BindValue(LocationOrderConfig{{LocationId::Forest, LocationId::Space}});
  scene.Bind<LocationProgress>().As<ILocationProgress>();
  GameSceneInstaller(scene);
  scene.Bind<PathsWithDormantWindows>().As<IPathWindowProvider>();
}

class DormantFlowsTest : public PuppetTest, public Owner {
 protected:
  DormantFlowsTest() {
    // Subscribed in the constructor, which GoogleTest runs before SetUp, so that the listener is
    // in place when the game is composed.
    Listen(game.OnComposed, [this](Container& app) {
      BindConfig<CharacterPromotionConfig>(app, "hero_trial");
      auto& templates = game.GetWorld().System<TemplateLibrary>();
      templates.Register("windows/character_window", BuildCharacterWindow);
      templates.Register("windows/location_window", BuildLocationWindow);
      game.Director().Register(kGameScene, {BuildGameScene, InstallWithDormantFlows});
    });
  }

  ExtendedUserProfile& Profile() { return game.Get<ExtendedUserProfile>(); }
  bool Owns(CharacterId id) { return game.Get<ICharacterManager>().IsUnlocked(id); }

  // With the test's own step in place of the pipeline's.
  void Kill(const std::function<void()>& step) {
    // The pipeline is retired before health reaches zero; otherwise it would answer the same death
    // with a step of its own.
    game.Get<PuppetDeathPipeline>().Retire();
    BreakDownTo(0);
    game.Get<PuppetDeathCommand>().Execute();
    step();
  }

  void Reload() {
    game.Get<RestartLevelCommand>().Execute();
    game.Run("wait 0.5\nstart");
  }

  void Hit(int times) {
    for (int i = 0; i < times; ++i) game.Get<IExtendedPuppetHitListener>().AddCount(1);
  }

  void StartTrial() {
    game.Get<ICharacterPromotion>().Promote();
    // Long enough for the change of character: the trial test below waits 0.9 + 0.3 + 2.6 + 0.3 =
    // 4.1 before it finds input back and the new hero in place.
    game.Wait(4.1);
  }

  void EndTrial() {
    // The offer comes with the hit after the configured count, hence the one added.
    Hit(game.Get<CharacterPromotionConfig>().hitCountForBuyOffer + 1);
    game.Run("wait 0.6\nexpect window == CharacterWindow");
  }
};

TEST_F(DormantFlowsTest,
       TheHubFindsEachMediatorOnceStartedAndTheGiftCanAskForAnInterstitialAtOnce) {
  auto& hub = game.Get<UIHub>();
  ASSERT_NE(hub.Game(), nullptr);
  EXPECT_EQ(hub.Game(), game.Find<GameWindowMediator>());
  EXPECT_EQ(hub.WeaponBar(), game.Find<WeaponBarMediator>());
  EXPECT_EQ(hub.WeaponPromotion(), nullptr);
  EXPECT_EQ(hub.LocationPlusCharacter(), nullptr);

  auto& windows = game.Get<IWindowService>();
  Kill([&] { Spawn(windows.Show<WeaponPromotionWindow>(WeaponDto{WeaponId::Knife})); });
  game.Wait(0.3);
  ASSERT_NE(hub.WeaponPromotion(), nullptr);
  EXPECT_EQ(hub.WeaponPromotion(), game.Find<WeaponPromotionMediator>());
  Spawn(windows.Show<LocationPlusCharacterWindow>(CharacterDto{Bunny}));
  game.Wait(0.7);
  LocationPlusCharacterMediator* gift = hub.LocationPlusCharacter();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift, game.Find<LocationPlusCharacterMediator>());

  // Moves the platform clock on without playing through that time, after which the requested
  // advertisement has to open within the limit of 4.
  game.GetPlatform().clock.Advance(121);
  gift->ShowAdsPlusPromotionInterstitial();
  game.WaitUntil([&] { return game.GetHost().IsOpen(); }, 4, "the advertisement");
  game.Run("click CloseAd\nwait 0.1");
  EXPECT_THAT(DescribeAnalytics(game),
              testing::Contains(testing::HasSubstr("placement=ads_plus_promotion")));
}

TEST_F(DormantFlowsTest, TheGiftIsOwnedAtOnceAndItsCountdownLeadsToTheNewPlace) {
  // Key 1 is the death count at which this gift is due, and Kill supplies that first death.
  game.Get<LocationPlusCharacterPromotionConfig>().deathDataMap[1] = {LocationId::Space, Freddy};
  auto& gift = game.Get<LocationPlusCharacterPromotionAfterDeath>();
  Kill([&] {
    ASSERT_TRUE(gift.IsAvailable());
    gift.Complete();
  });
  // Shortly before the countdown ends the player is still in Basement, although both parts of the
  // gift are already owned. The further second covers the reload into Space with Freddy.
  game.Run("wait 3.85\nexpect window == LocationPlusCharacterWindow\nexpect location == Basement");
  EXPECT_TRUE(Owns(Freddy) && game.Get<ILocationManager>().IsUnlocked(LocationId::Space));

  game.Run("wait 1\nexpect input == true\nexpect location == Space\nexpect character == Freddy");
  EXPECT_EQ(Health(), 1);
}

TEST_F(DormantFlowsTest, AGiftThatNeedsNoReloadReturnsToALivingPuppetOnce) {
  // Generic because the three gifts are of different types. Basement is the current location, so
  // none of them needs a reload.
  const auto collect = [&](auto gift, const char* character) {
    Kill([&] { Spawn(game.Get<IWindowService>().Show<LocationPlusCharacterWindow>(gift)); });
    game.Run("wait 0.5\nclick Collect\nwait 0.5\nexpect input == true\nexpect dead == false");
    game.Run(fmt::format("expect character == {}", character));
  };
  collect(LocationDto{LocationId::Basement}, "Stickman");
  collect(CharacterDto{Bunny}, "Bunny");
  collect(LocationPlusCharacterDto{LocationId::Basement, Santa}, "Santa");
  // Waits past the time at which the countdown would act, so a gift collected twice would push the
  // count above 3.
  game.Wait(4);
  EXPECT_EQ(Profile().PromotionData().PlusPromotionCount(), 3);
}

TEST_F(DormantFlowsTest, ATrialComesWhenDueAndItsHeroIsKeptForAnAdvertisement) {
  auto& config = game.Get<CharacterPromotionConfig>();
  config.promotionCooldown = 1;
  config.deadCountForPromotion = 1;
  // The wait satisfies the cooldown but there has been no death yet, so the first Promote must not
  // begin a trial. The death and the wait further down meet both conditions.
  game.Wait(1);
  game.Get<CharacterPromotionStart>().Promote();
  EXPECT_FALSE(game.Get<ICharacterPromotion>().IsPromoting());

  BreakDownTo(0);
  game.Run("resume\nwait 2");
  game.Get<CharacterPromotionStart>().Promote();
  // Follows the change by its effects: at 0.9 it is still Stickman, at 1.2 the hips are above 4.5,
  // at 3.8 input is still off, and at 4.1 Huggy has control.
  game.Run("wait 0.9\nexpect character == Stickman\nwait 0.3");
  EXPECT_GT(PositionOf(HumanBone::Hips).y, 4.5f);
  game.Run("wait 2.6\nexpect input == false");
  game.Run("wait 0.3\nexpect input == true\nexpect character == Huggy");
  game.WaitUntil([&] { return IsStanding(); }, 5, "the hero to stand up");
  EXPECT_LT(PositionOf(HumanBone::Hips).y, 2);
  EXPECT_FALSE(Owns(Huggy));

  EndTrial();
  // Keep starts the advertisement. The two clicks after it must neither give the hero up nor count
  // the promotion twice, which the ownership and the count of 1 confirm.
  game.Click("Keep");
  game.Find<CharacterWindow>()->get->OnClick();  // While the advertisement is pending.
  game.Find<CharacterWindow>()->skip->OnClick();
  game.Run("wait 3.1\nclick CloseAd\nwait 0.4\nexpect input == true");
  EXPECT_TRUE(Owns(Huggy));
  EXPECT_EQ(Profile().CharacterData().PromotionCount(), 1);
}

TEST_F(DormantFlowsTest, ADeclinedHeroIsGivenBackEvenAfterReloadsAndOfferedAgainLast) {
  // Huggy is unlocked next, so the trial passes over the first entry and takes Mommy.
  game.Get<CharacterPromotionConfig>().promotionOrder = {Huggy, Mommy};
  game.Get<ICharacterManager>().Unlock(Huggy);
  StartTrial();
  // After a restart the profile's previous character can equal the current one, as
  // level_start_test.cpp sees with Bunny. Stickman has to come back even then.
  Reload();
  Reload();
  game.Run("expect character == Mommy");
  EndTrial();
  game.Run("resume\nexpect character == Stickman");
  EXPECT_FALSE(Owns(Mommy));

  // With Huggy owned, Mommy is the one hero left in the order, so having been declined does not
  // rule her out.
  game.Get<ICharacterPromotion>().Promote();
  EXPECT_EQ(game.Get<ICharacterPromotion>().PromotingId(), Mommy);
}

TEST_F(DormantFlowsTest, ATrialWhoseLastHitKillsMakesItsOfferInTheNextFight) {
  StartTrial();
  BreakDownTo(0);
  // Uses up the configured count once the puppet is dead. The knock-out window is shown first, and
  // the offer waits for one more hit after the revival.
  Hit(game.Get<CharacterPromotionConfig>().hitCountForBuyOffer);
  game.Run("wait 0.6\nexpect window == KOWindow\nresume");
  Hit(1);
  game.Run("wait 0.6\nexpect window == CharacterWindow");

  CharacterWindowView& view = *game.Find<CharacterWindowView>();
  // Two calls within one step must leave a single model, so the second replaces the first. The
  // view is read again after resume and must outlive the closing of its window.
  for (int i = 0; i < 2; ++i) view.SetCharacter([](SceneObject&) {});
  game.Step();
  EXPECT_EQ(view.characterModelPlace->Children().size(), 1);
  game.Run("resume");
  EXPECT_TRUE(view.characterModelPlace->Children().empty());
}

TEST_F(DormantFlowsTest, HitsFillTheBarAndEarnTheNextLocation) {
  game.Director().SceneContainer().Instantiate(
      [](SceneObject& root) { AddLocationProgressBar(SetUpCanvas(root, CanvasOrder::Hud)); });
  game.Step();
  auto& progress = game.Get<ILocationProgress>();
  // Has to be connected before the loop, which ends once Forest is full and NextLocation moves on
  // to Space; without added progress it would run forever.
  Listen(game.Get<IPuppetHitListener>().OnPuppetHit, [&](int) { progress.AddProgress(); });
  while (progress.NextLocation() == LocationId::Forest) Hit(1);

  game.Run("wait 1.5\nexpect window == LocationWindow\nexpect location == Basement");
  game.Run("wait 1.2\nexpect location == Forest\nexpect input == true");
}

TEST_F(DormantFlowsTest, TenCoinsFlyAndEachPaysAWholeTenth) {
  Ref<SceneObject> start, target;
  game.GetWorld().Instantiate([&](SceneObject& root) {
    const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
    start = screen.Child("From", {540, 1100, 0, 0});
    target = screen.Child("To", {816, 112, 0, 0});
  });
  // A copy, so the level's own reward keeps its amount. Each of the 10 coins pays 95 / 10 = 9 in
  // whole numbers, 90 in all, and the remaining 5 are not paid.
  RewardConfig reward = *game.Get<ILevelInfoProvider>().Info().Reward();
  reward.amount = 95;
  const auto coinsInTheAir = [&] { return FindUiObjects(game.GetWorld(), "FlyingCoin").size(); };

  Task<> flight = game.Get<GiveFlyRewardCommand>().Execute(reward, start, target);
  game.Wait(0.45);
  EXPECT_EQ(coinsInTheAir(), 10);
  EXPECT_EQ(Profile().GetCurrencyCount("Coins"), 0);
  game.WaitUntil([&] { return flight.IsDone(); }, 2, "the coins");
  EXPECT_EQ(Profile().GetCurrencyCount("Coins"), 90);
  EXPECT_EQ(start->Parent()->Children().size(), 2);

  // A reload in mid-flight ends it quietly.
  flight = game.Get<GiveFlyRewardCommand>().Execute(reward, start, target);
  Reload();
  EXPECT_TRUE(flight.IsDone());
  EXPECT_NO_THROW(flight.Result());
  EXPECT_THROW(game.Get<IGameRewardService>().GiveReward(GameResourceType{7}, 1), Error);
}

TEST_F(DormantFlowsTest, TheLevelEventsTellTheLevelPlayedHowItEndedAndHowLongItTook) {
  game.Run("use location Space");
  UserProfile& profile = Profile();
  // The finish event's time runs from this moment, so it is set before the fight. The pattern
  // accepts 5 to 9 rather than one exact duration.
  profile.SetStartLevelTime(profile.GetTimeNow());
  game.Get<SendStartLevelEventCommand>().Execute("level_start", false);
  game.Run("attack 30\nresume");
  profile.SetLastLevelResult("win");
  profile.SetLastLevelProgress(0.5f);
  game.Get<SendFinishLevelEventCommand>().Execute("level_finish", true);

  std::vector<std::string> events = DescribeAnalytics(game);
  // Cut down to names that begin with level_, because ElementsAre compares the whole list and
  // other events may lie in between.
  std::erase_if(events, [](const std::string& event) { return !event.starts_with("level_"); });
  const std::string level = "level_number=4 level_count=1 level_random=false";
  EXPECT_THAT(events,
              testing::ElementsAre("level_start " + level,
                                   testing::MatchesRegex("level_finish " + level +
                                                         " result=win time=[5-9] progress=0.5")));
}

}  // namespace
}  // namespace smithereens
