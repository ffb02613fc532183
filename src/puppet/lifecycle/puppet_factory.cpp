#include "puppet/lifecycle/puppet_factory.h"

#include <array>

#include "core/flow/di_factory.h"
#include "core/flow/resource_loader.h"
#include "core/session/signals.h"
#include "progression/levels/level_info_provider.h"
#include "puppet/body/puppet_body.h"
#include "puppet/commands/road.h"
#include "puppet/lifecycle/puppet_root.h"

namespace smithereens {
namespace {

// Indexed by CharacterId.
constexpr std::array kTemplateNames{"huggy",   "stickman", "mommy", "freddy",  "bunny",
                                    "slender", "venom",    "blue",  "creeper", "santa"};

}  // namespace

std::string PuppetLoader::PathOf(CharacterId id) {
  return std::string("puppets/") + kTemplateNames.at(static_cast<std::size_t>(id));
}

const Template& PuppetLoader::Load(CharacterId id) const { return _resources.Require(PathOf(id)); }

PuppetRoot& PuppetFactory::Create(CharacterId id) {
  if (_loadedPuppet) Unload();
  PuppetRoot& puppet = _factory.Instantiate<PuppetRoot>(_loader.Load(id));
  _loadedPuppet = puppet;
  puppet.Points().Initialize(_level.Info().RoadMap().RoadMap());
  _signals.Fire(PuppetLoadSignal{puppet});
  return puppet;
}

void PuppetFactory::Unload() {
  _signals.Fire(PuppetUnloadSignal{_loadedPuppet});
  _loadedPuppet->Body().DisposeBody();

  // It lasts until the end of the frame, and must not jostle its successor meanwhile.
  _loadedPuppet->Object().SetActive(false);
  _loadedPuppet->Object().Destroy();
}

}  // namespace smithereens
