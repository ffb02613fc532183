/*
 * Builds a character's puppet from its template and keeps track of the one now loaded. Create
 * unloads the old puppet, instantiates the new one, hands it the level's road map and only then
 * fires the load signal.
 */
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {

class IDiFactory;
class ILevelInfoProvider;
class IResourceLoader;
class SignalBus;

// Finds a character's template.
class PuppetLoader {
 public:
  explicit PuppetLoader(IResourceLoader& resources) : _resources(resources) {}

  static std::string PathOf(CharacterId id);
  const Template& Load(CharacterId id) const;

 private:
  IResourceLoader& _resources;
};

class PuppetFactory final : public IPuppetFactory {
 public:
  PuppetFactory(SignalBus& signals, PuppetLoader& loader, IDiFactory& factory,
                ILevelInfoProvider& level)
      : _signals(signals), _loader(loader), _factory(factory), _level(level) {}

  PuppetRoot& Create(CharacterId id) override;

 private:
  void Unload();

  SignalBus& _signals;
  PuppetLoader& _loader;
  IDiFactory& _factory;
  ILevelInfoProvider& _level;
  // Null until the first Create; a later Create unloads what it refers to before making the next.
  Ref<PuppetRoot> _loadedPuppet;
};

}  // namespace smithereens
