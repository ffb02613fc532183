/*
 * Keeps one scene open at a time above an application container that outlasts it. Load only
 * records a request; AdvanceLoad carries it out in the SwapScenes phase by closing the old scene
 * and opening the new one. In each phase the application's services run before the scene's.
 */
#include "engine/inject/scene_director.h"

#include "engine/base/error.h"

namespace smithereens {

SceneDirector::SceneDirector(World& world) : _world(world), _app(world) {
  _app.BindInstance(*this);
  Listen(world.On(Phase::SwapScenes), [this] { AdvanceLoad(); });
  Listen(world.On(Phase::Initialize), [this] {
    _app.Initialize();
    if (_scene) _scene->Initialize();
  });
  Listen(world.On(Phase::Tick), [this] {
    _app.Tick();
    if (_scene) _scene->Tick();
  });
}

SceneDirector::~SceneDirector() {
  Close();
  _world.DestroyEverything();
  _app.Dispose();
}

void SceneDirector::Register(std::string name, SceneDefinition definition) {
  _definitions[std::move(name)] = std::move(definition);
}

void SceneDirector::Launch(const std::string& firstScene) {
  _app.Build();
  Open(firstScene);
}

std::shared_ptr<SceneLoad> SceneDirector::Load(const std::string& name) {
  // Called for its exception: an unknown name fails here and leaves a pending load as it was.
  Definition(name);
  _load = std::make_shared<SceneLoad>();
  _load->_scene = name;
  return _load;
}

const SceneDefinition& SceneDirector::Definition(const std::string& name) const {
  const auto found = _definitions.find(name);
  if (found == _definitions.end()) throw Error("No scene is named {}", name);
  return found->second;
}

void SceneDirector::AdvanceLoad() {
  if (!_load) return;
  _load->_progress = SceneLoad::kReadyProgress;
  if (!_load->_mayActivate) return;
  // Taken out first, so that a Load made while the new scene opens is kept for the next swap.
  const std::shared_ptr<SceneLoad> load = std::move(_load);
  Close();
  Open(load->_scene);
  load->_progress = 1;
}

void SceneDirector::Open(const std::string& name) {
  const SceneDefinition& definition = Definition(name);
  _sceneName = name;
  _scene = std::make_unique<Container>(_world, &_app);
  // The objects come before the installer and Build, because bindings made with BindFromScene
  // search for them. They are injected before they are activated.
  SceneObject& root = _world.Build([&](SceneObject& object) {
    object.SetName(name);
    if (definition.objects) definition.objects(object);
  });
  if (definition.installer) definition.installer(*_scene);
  _scene->Build();
  root.Inject(*_scene);
  _world.Activate(root);
}

// Services are disposed while their objects still stand, and freed only after those have gone.
void SceneDirector::Close() {
  if (!_scene) return;
  _scene->Dispose();
  _world.DestroyScene();
  _scene.reset();
  _sceneName.clear();
}

}  // namespace smithereens
