#pragma once

#include "core/windows/base_window.h"

namespace smithereens {

class GalleryWindowMediator;

// The shop: weapons, locations, characters and faces, a tab for each.
class GalleryWindow final : public BaseCameraWindow {
 public:
  void Start() override;

  Task<> Show() override;
  Task<> Hide() override;

  Ref<GalleryWindowMediator> mediator;
};

}  // namespace smithereens
