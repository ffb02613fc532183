#pragma once

#include <filesystem>
#include <string>

#include "engine/base/event.h"

namespace smithereens {

// The device's photo gallery.
class IPhotoPicker {
 public:
  virtual ~IPhotoPicker() = default;

  // Ends in one of the two events, once the game has its focus back.
  virtual void Show(std::string_view title) = 0;

  Event<const std::filesystem::path&> Completed;  // The file may be anything at all.
  Event<std::string_view> Failed;                 // With the reason, such as a cancel.
};

}  // namespace smithereens
