/*
 * Declares which class stands behind each service of the Game scene, and in what order the
 * services take their initialise steps. GameSceneInstaller runs from signals and scene components
 * through windows, money, levels, weapons, the puppet, input and experience to the bootstraps.
 * Classes meet through the interfaces named here, so replacing one is mostly a change to its line.
 * Moving a line that has WithSteps changes when that service initialises relative to the others.
 */
#include "app/game_scene_installer.h"

#include "app/game_scene_bootstrap.h"
#include "app/windows_path_provider.h"
#include "content/screens/hud.h"
#include "core/flow/di_factory.h"
#include "core/flow/late_injection.h"
#include "core/flow/level_commands.h"
#include "core/session/session_tutorial_service.h"
#include "core/session/signals.h"
#include "core/session/time_service.h"
#include "core/windows/base_window.h"
#include "core/windows/ui_container.h"
#include "core/windows/window_service.h"
#include "engine/inject/container.h"
#include "engine/ui/controls/event_system.h"
#include "progression/characters/character_manager.h"
#include "progression/experience/experience_level.h"
#include "progression/experience/experience_service.h"
#include "progression/levels/level_controller.h"
#include "progression/levels/level_info_provider.h"
#include "progression/locations/location_info_provider.h"
#include "progression/locations/location_manager.h"
#include "progression/money/money_notification.h"
#include "progression/money/money_service.h"
#include "progression/unlocks/unlock_listener.h"
#include "puppet/death/death_commands.h"
#include "puppet/death/death_pipeline.h"
#include "puppet/effects/fx_factory.h"
#include "puppet/grabbing/hold_restriction.h"
#include "puppet/grabbing/puppet_tap_listener.h"
#include "puppet/lifecycle/puppet_factory.h"
#include "puppet/lifecycle/puppet_status.h"
#include "screens/hud/ui_hub.h"
#include "screens/roulette/free_spin_cooldown.h"
#include "screens/roulette/wheel/roulette_setup.h"
#include "screens/weapon_bar/new_weapon_keeper.h"
#include "weapons/cameras/scene_cameras.h"
#include "weapons/catalogue/armoury.h"
#include "weapons/catalogue/weapon_factories.h"
#include "weapons/drawn/draw_data_provider.h"
#include "weapons/effects/reward_effects.h"
#include "weapons/input/finger_input.h"
#include "weapons/input/gestures.h"
#include "weapons/ranged/aim_marker.h"
#include "weapons/ranged/ammunition.h"

namespace smithereens {
namespace {

void FXServiceInstaller(Container& container) {
  // The component already stands in the scene, put there by the scene's builder, so the container
  // looks it up and does not construct it. A scene built without it cannot satisfy this binding.
  container.BindFromScene<FxFactory>().As<IFxFactory>().Eager();
}

void CameraServiceInstaller(Container& container) {
  container.BindFromScene<CameraService>().As<ICameraService>().Eager();
}

void EventSystemInstaller(Container& container) { container.BindFromScene<EventSystem>().Eager(); }

}  // namespace

// The order is that of the initialise steps. The scene's bootstrap comes after every service, so
// that all are listening when the level and its puppet come up.
void GameSceneInstaller(Container& container) {
  SignalsInstaller(container);
  // AlsoAs adds interfaces to the class's own name, so the binding can be asked for either way.
  container.Bind<LevelLateInjector>().AlsoAs<ILateInjector>().Eager();
  container.Bind<DiFactory>().AlsoAs<IDiFactory>().Eager();

  // The scene's own components.
  container.BindFromScene<UiCamera>();
  FXServiceInstaller(container);
  CameraServiceInstaller(container);
  // The marker's builder is passed in as a function, which leaves the choice of its look to this
  // installer.
  PointerServiceInstaller(container, BuildAimMarker);
  EventSystemInstaller(container);

  // Windows.
  container.Bind<WindowsPathProvider>().As<IPathWindowProvider>();
  // Two interfaces split the access to one container: code that only needs to look asks for the
  // first, and code that fills it asks for the writer.
  container.Bind<UIContainer>().AlsoAs<IUIContainer, IUIContainerWriter>().Eager();
  container.Bind<UIHub>().Eager();
  container.Bind<WindowFactory>().As<IWindowFactory>();
  // Bound under its own class only. The decorator on the next line is what answers to
  // IWindowService, so those who ask for the interface, such as GameSceneBootstrap, go through the
  // decorator. Giving this line the interface too would leave two candidates for it.
  container.Bind<WindowService>();
  container.Bind<WindowServiceDecorator>().AlsoAs<IWindowService>().WithSteps();

  // Coins.
  container.Bind<MoneyService>().As<IMoneyService>().Eager();
  // Follows the money service, so that the coins are bound before the notification takes its
  // initialise step.
  container.Bind<MoneyNotification>().AlsoAs<IMoneyNotification>().WithSteps();

  // Locations and the level.
  container.Bind<RestartLevelCommand>();
  container.Bind<LocationInfoProvider>().As<ILocationInfoProvider>().Eager();
  container.Bind<LocationManager>().As<ILocationManager>().Eager();
  // Has no steps of its own, because GameSceneBootstrap calls its Initialize and Dispose. With
  // WithSteps here as well, they could run twice.
  container.Bind<LevelController>();
  container.Bind<LevelInfoProvider>().AlsoAs<ILevelInfoProvider>().Eager();

  // Rays and weapons.
  container.Bind<RaycastService>().As<IRaycastService>();
  container.Bind<WeaponService>().AlsoAs<IWeaponService>().Eager();
  container.Bind<WeaponFactory>().AlsoAs<IWeaponFactory>().Eager();
  container.Bind<WeaponPathProvider>().AlsoAs<IWeaponPathProvider>().Eager();
  container.Bind<AmmunitionFactory>().AlsoAs<IAmmunitionFactory>().Eager();
  container.Bind<AmmunitionPathProvider>().AlsoAs<IAmmunitionPathProvider>().Eager();
  // The second interface extends what a listener can ask for, yet both lead to the same binding,
  // so hits are gathered in one place.
  container.Bind<PuppetHitListener>()
      .AlsoAs<IPuppetHitListener, IExtendedPuppetHitListener>()
      .Eager();
  container.Bind<WeaponUnlockService>().AlsoAs<IWeaponUnlockService>().Eager();
  container.Bind<NewWeaponKeeper>().AlsoAs<INewWeaponKeeper>().WithSteps();
  // The setter and the getter are two faces of one provider: what is stored through the first is
  // what the second reads. Two separate bindings would break that link.
  container.Bind<DrawDataProvider>().AlsoAs<IDrawDataSetter, IDrawDataGetter>().Eager();

  // The puppet, its death and its revival.
  container.Bind<PuppetInfo>().AlsoAs<IPuppetInfo>().WithSteps();
  container.Bind<PuppetLoader>().Eager();
  container.Bind<PuppetFactory>().AlsoAs<IPuppetFactory>().Eager();
  container.Bind<PuppetHealth>().AlsoAs<IPuppetHealth>().WithSteps();
  container.Bind<PuppetDeathListener>().AlsoAs<IPuppetDeathListener>().WithSteps();
  container.Bind<PuppetDeathPipeline>().WithSteps();
  container.Bind<PuppetTapListener>().AlsoAs<IPuppetTapListener>().WithSteps();
  container.Bind<PuppetHoldRestriction>().AlsoAs<IPuppetHoldRestriction>().WithSteps();
  // The four commands are Eager, so they exist from the start of the scene and not from the first
  // request for them.
  container.Bind<PuppetDeathCommand>().Eager();
  container.Bind<PuppetDeathFxCommand>().Eager();
  container.Bind<PuppetRestoreCommand>().Eager();
  container.Bind<PuppetRestoreFxCommand>().Eager();

  // Finger input.
  container.Bind<InputServiceWithInputSource>().AlsoAs<IInputService>().Eager();
  // Taps, holds and directions are separate services, bound after the input service and
  // initialised in this order.
  container.Bind<InputTapService>().AlsoAs<IInputTapService>().WithSteps();
  container.Bind<InputHoldService>().AlsoAs<IInputHoldService>().WithSteps();
  container.Bind<InputWithDirection>().WithSteps();
  container.Bind<WorldInput>().Eager();

  // Experience and characters.
  container.Bind<ExperienceService>().AlsoAs<IExperienceService>().WithSteps();
  container.Bind<ExperienceLevel>().AlsoAs<IExperienceLevel>().WithSteps();
  container.Bind<CharacterManager>().As<ICharacterManager>().Eager();

  // The roulette.
  container.Bind<RoulettePrizeLibrary>();
  container.Bind<RouletteUnlock>().As<IRouletteUnlock>();
  // Transient, so each request gets a setup of its own, where the neighbouring bindings share one.
  // What is changed in one setup does not show in another.
  container.Bind<RouletteSetup>().Transient();
  container.Bind<RouletteFreeSpinCooldown>().As<IRouletteFreeSpinCooldown>().WithSteps();

  // Unlocks and time.
  container.Bind<UnlockListener>().As<IUnlockListener>().WithSteps();
  container.Bind<TimeService>().As<ITimeService>().WithSteps();

  // The bootstraps.
  container.Bind<GameSceneBootstrap>().WithSteps();
  // Coming after the scene's bootstrap does not upset the order, since this one is Eager but takes
  // no steps.
  container.Bind<SessionServiceBootstrap>().Eager();
}

}  // namespace smithereens
