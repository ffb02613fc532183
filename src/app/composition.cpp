/*
 * Sets up a whole game on one director: the world's templates and collision layers, then the
 * application's bindings, then two scenes, each a builder of objects paired with an installer of
 * bindings. Launching is left to the caller.
 */
#include "app/composition.h"

#include "app/app_installers.h"
#include "app/game_scene_installer.h"
#include "content/collision_layers.h"
#include "content/resources.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/loading_scene.h"
#include "core/flow/loading_screen.h"
#include "core/flow/scene_loader.h"
#include "engine/inject/scene_director.h"
#include "engine/physics/physics.h"
#include "engine/scene/template_library.h"

namespace smithereens {

namespace {

void LoadingSceneInstaller(Container& container) {
  container.BindFromScene<LoadingScreen>().WithSteps();
}

}  // namespace

void ComposeGame(SceneDirector& director) {
  World& world = director.AppContainer().GetWorld();
  // Must precede InstallApplication, which reads configurations at once and hands this library to
  // the reader.
  RegisterResources(world.System<TemplateLibrary>());
  ConfigureCollisionLayers(world.System<Physics>());

  InstallApplication(director.AppContainer());
  director.Register(kFirstScene, {BuildLoadingScene, LoadingSceneInstaller});
  director.Register(kGameScene, {BuildGameScene, GameSceneInstaller});
}

}  // namespace smithereens
