#include "puppet/lifecycle/puppet_factory.h"

#include <cctype>

#include "core/flow/di_factory.h"
#include "core/flow/resource_loader.h"
#include "core/helpers/enum_utility.h"
#include "core/session/signals.h"
#include "progression/levels/level_info_provider.h"
#include "puppet/body/puppet_body.h"
#include "puppet/commands/road.h"
#include "puppet/lifecycle/puppet_root.h"

namespace smithereens {

// A template is named after its id, in lower case.
std::string PuppetLoader::PathOf(CharacterId id) {
  std::string path = "puppets/";
  for (const char letter : EnumUtility::GetName(id))
    path += static_cast<char>(std::tolower(letter));
  return path;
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
