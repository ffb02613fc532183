#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace smithereens {

class Device;

// Opens an address in the system's browser when the text on or below its object is clicked.
class LinkedText final : public Component, public IPointerClickHandler {
 public:
  void Construct(Device& device) { _device = &device; }
  void Initialize(std::string url) { _url = std::move(url); }
  void OnPointerClick(const PointerData& pointer) override;

 private:
  Device* _device = nullptr;
  std::string _url;
};

}  // namespace smithereens
