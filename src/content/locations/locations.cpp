/*
 * Registers five builder functions under "levels/" names; each builder fills the root object it is
 * given with one level.
 */
#include "content/locations/locations.h"

#include "engine/scene/template_library.h"

namespace smithereens {

void RegisterLevels(TemplateLibrary& library) {
  library.Register("levels/basement", BuildBasement);
  library.Register("levels/space", BuildSpace);
  library.Register("levels/dungeon", BuildDungeon);
  library.Register("levels/forest", BuildForest);
  library.Register("levels/storeroom", BuildStoreroom);
}

}  // namespace smithereens
