#include "content/locations/locations.h"

#include "engine/scene/template_library.h"

namespace smithereens {

void RegisterLevels(TemplateLibrary& library) {
  library.Register("levels/basement", BuildBasement);
  library.Register("levels/space", BuildBasement);
  library.Register("levels/dungeon", BuildBasement);
  library.Register("levels/forest", BuildBasement);
  library.Register("levels/storeroom", BuildBasement);
}

}  // namespace smithereens
