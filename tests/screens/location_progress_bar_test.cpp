/*
 * Runs the location progress bar in the game's scene with an order of two locations and a window
 * service that only takes notes. Hits go in through ILocationProgress, their effect is read from
 * the bar's view, and the noted locations are compared with the order at the end.
 */
#include "screens/hud/location_progress_bar.h"

#include "content/screens/hud.h"
#include "progression/locations/location_progress.h"
#include "progression/locations/location_window.h"
#include "progression/locations/locations_library.h"
#include "support/puppet_test.h"

namespace smithereens {
namespace {

// Notes which locations are presented, so that the scene stays.
struct Announcements final : IWindowService, IDataWindow<LocationWindowData> {
  Task<> ShowWindow(TypeId type, Presenter present) override {
    EXPECT_EQ(type, TypeOf<LocationWindow>());
    // The presenter receives this same object as its window, so its call comes back to Show with
    // the data, where the id is noted.
    return present(*this);
  }

  Task<> Show(LocationWindowData data) override {
    locations.push_back(data.Id);
    co_return;
  }

  Task<> HideTopWindow() override { co_return; }
  Task<> Show() override { co_return; }
  Task<> Hide() override { co_return; }
  void Close() override {}
  void Dispose() override {}
  void SetTakesInput(bool) override {}

  std::vector<LocationId> locations;
};

using LocationProgressBarTest = PuppetTest;

TEST_F(LocationProgressBarTest, ItFillsTowardsEachLocationInTurnAndFadesAfterTheLast) {
  const std::vector order{LocationId::Forest, LocationId::Space};
  Container& scene = game.Director().SceneContainer();
  // The bindings come before Instantiate, so that the bar finds them when it is created. OnlyFor
  // ties the notes to the bar, which is why the Resolve at the end names LocationProgressBar as
  // well.
  scene.BindValue(LocationOrderConfig{order});
  scene.Bind<LocationProgress>().As<ILocationProgress>();
  scene.Bind<Announcements>().AlsoAs<IWindowService>().OnlyFor<LocationProgressBar>();
  scene.Instantiate(
      [](SceneObject& root) { AddLocationProgressBar(SetUpCanvas(root, CanvasOrder::Hud)); });
  game.Step();

  auto& progress = game.Get<ILocationProgress>();
  const LocationProgressBarView& view = *game.Find<LocationProgressBarView>();
  for (const LocationId next : order) {
    const LocationConfig& location = game.Get<LocationsLibrary>()[next];
    EXPECT_EQ(view.nextLocation->skin, Skin(location.locationPicture));
    EXPECT_EQ(view.progressFill->fillAmount, 0);
    progress.AddProgress();
    EXPECT_EQ(view.progressFill->fillAmount, location.progressPerHit);
    // The lock is asked about first, because after the last location there is no next one to
    // compare with.
    while (progress.HasLockedLocationInOrder() && progress.NextLocation() == next) {
      progress.AddProgress();
    }
  }
  game.Wait(0.4);
  EXPECT_EQ(view.group->alpha, 0);
  EXPECT_EQ(scene.Resolve<Announcements>(TypeOf<LocationProgressBar>()).locations, order);
}

}  // namespace
}  // namespace smithereens
