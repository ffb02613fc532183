#pragma once

#include <string>

#include "engine/scene/component.h"

namespace smithereens {

// A text that opens an address in the system's browser when its object is clicked.
class LinkedText final : public Component {
 public:
  void Initialize(std::string url) { _url = std::move(url); }

 private:
  std::string _url;
};

}  // namespace smithereens
