#pragma once

#include "engine/scene/component.h"

namespace smithereens {

// An authoring tool for the parent of some pieces, in a template that is still being built.
class SetupBodyFragments_EDITOR_ONLY final : public Component {
 public:
  // Makes every active object below it a breakable fragment, afresh, then removes this component.
  void Setup();
};

}  // namespace smithereens
