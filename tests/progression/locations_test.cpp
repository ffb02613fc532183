/*
 * Checks which selections reload the scene and how hits turn into unlocked locations. Each test
 * builds its own manager or progress object over the game's profile, then reads the outcome from
 * stored data, events or the survival of a scene object.
 */
#include "core/flow/level_commands.h"
#include "core/profile/extended_user_profile.h"
#include "engine/base/error.h"
#include "progression/locations/location_data.h"
#include "progression/locations/location_manager.h"
#include "progression/locations/location_progress.h"
#include "progression/locations/locations_library.h"
#include "support/services_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using LocationsTest = ServicesTest;

TEST_F(LocationsTest, OnlyAnotherUnlockedLocationReloadsTheScene) {
  const Subscription command =
      game.OnComposed.Subscribe([](Container& app) { app.Bind<RestartLevelCommand>(); });
  Start();
  auto& profile = game.Get<ExtendedUserProfile>();
  LocationManager locations(profile, game.Get<RestartLevelCommand>());
  const Ref<EventSystem> partOfScene = game.Find<EventSystem>();

  // Space is still locked and Basement is already current, so neither request may reload; the
  // scene's EventSystem staying alive shows it.
  locations.Select(LocationId::Space);
  locations.Select(LocationId::Basement);
  game.Wait(1);
  EXPECT_TRUE(partOfScene);

  locations.Unlock(LocationId::Space);
  locations.Select(LocationId::Space);
  game.Wait(1);
  EXPECT_FALSE(partOfScene);
  EXPECT_EQ(locations.CurrentLocation(), LocationId::Space);
  EXPECT_EQ(profile.LocationlData().LocationNumber(), 2);
}

TEST_F(LocationsTest, HitsEarnTheLockedLocationsOfTheOrder) {
  Start();
  LocationData& data = game.Get<ExtendedUserProfile>().LocationlData();
  const LocationOrderConfig config{{LocationId::Basement, LocationId::Forest, LocationId::Space}};
  LocationProgress progress(game.Get<ExtendedUserProfile>(), game.Get<LocationsLibrary>(), config);
  std::vector<LocationId> earned;
  const Subscription full =
      progress.OnLocationProgressFull.Subscribe([&](LocationId id) { earned.push_back(id); });

  // Basement is already unlocked, so the hit goes to Forest. Progress stops at exactly 1 and no
  // excess is carried over to Space.
  data.SetLocationProgress(LocationId::Forest, 0.995f);
  progress.AddProgress();
  EXPECT_EQ(data.GetLocationProgress(LocationId::Forest), 1);
  EXPECT_EQ(progress.NextLocation(), LocationId::Space);
  EXPECT_EQ(progress.GetProgress(), 0);

  // The hit that took Forest from 0.995 to 1 was worth at least 0.005. At that rate Space is full
  // within 200 hits, and the rest must earn nothing again.
  for (int hit = 0; hit < 1000; ++hit) progress.AddProgress();
  EXPECT_THAT(earned, ElementsAre(LocationId::Forest, LocationId::Space));
  EXPECT_TRUE(data.IsUnlocked(LocationId::Space));
  EXPECT_THROW(progress.NextLocation(), Error);
}

}  // namespace
}  // namespace smithereens
