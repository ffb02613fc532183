/*
 * Fills the application's container with the bindings that last for the whole run.
 * InstallApplication passes one container through a fixed list of installers: those defined here
 * cover scene flow, rewards, the curtain and the photo picker, and the others bring saves,
 * configurations, advertising, analytics and consent. Configuration files are read while the list
 * runs, so a bad file ends the installation with an exception.
 */
#include "app/app_installers.h"

#include "app/configs_installer.h"
#include "app/services_installers.h"
#include "content/scenes/loading_scene.h"
#include "content/screens/photo_screens.h"
#include "core/flow/level_loader.h"
#include "core/flow/resource_loader.h"
#include "core/flow/scene_loader.h"
#include "core/flow/scene_transition.h"
#include "core/profile/playtime.h"
#include "core/saves/save_system.h"
#include "core/session/mono_service.h"
#include "core/session/performance_service.h"
#include "core/session/session_tutorial_service.h"
#include "engine/inject/container.h"
#include "engine/platform/sdk/folder_photo_picker.h"
#include "progression/rewards/game_reward_service.h"
#include "progression/rewards/give_fly_reward_command.h"

namespace smithereens {

namespace {

void AppInstaller(Container& container) {
  ExtendedUserProfileInstaller(container);
  container.Bind<SceneLoader>().As<ISceneLoader>();
  container.Bind<ResourceLoader>().As<IResourceLoader>();
  container.Bind<PerformanceService>().WithSteps();
  GameAnalyticsInstaller(container);
  // One loader answers to two interfaces, so the analytics side can ask for level data without
  // knowing the class that loads levels.
  container.Bind<LevelLoader>().As<ILevelLoader, ILevelAnalyticsDataProvider>();
  container.Bind<GameRewardService>().As<IGameRewardService>();
  container.Bind<GiveFlyRewardCommand>();
  container.Bind<SessionTutorialService>().As<ISessionTutorialService>().Eager();
}

void SceneTransitionInstaller(Container& container) {
  container.BindTemplate<SceneTransitionController>(BuildCurtain);
}

void MonoServiceInstaller(Container& container) {
  container.BindNewComponent<MonoService>().As<IMonoService>().Eager();
}

void PhotoPickerInstaller(Container& container) {
  // The builder function travels inside a struct, which gives the container a distinct type to
  // bind it by.
  container.BindValue(PhotoPickerLook{BuildPhotoPicker});
  container.Bind<FolderPhotoPicker>().As<IPhotoPicker>();
}

}  // namespace

void InstallApplication(Container& container) {
  SaveSystemInstaller(container);
  // Runs ahead of ConfigsInstaller, so nothing in it may resolve one of those configurations while
  // it is still binding.
  AppInstaller(container);
  ConfigsInstaller(container);
  SceneTransitionInstaller(container);
  AdsBootstrapInstaller(container);
  MonoServiceInstaller(container);
  AdsServiceInstaller(container);
  AnalyticsServiceInstaller(container);
  GdprModuleInstaller(container);
  GdprAttributionInstaller(container);
  VibrationControllerInstaller(container);
  CheatsInstaller(container);
  PhotoPickerInstaller(container);
}

}  // namespace smithereens
