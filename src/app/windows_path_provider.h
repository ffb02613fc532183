/*
 * Declares the lookup that gives the window factory a template path for a window's type.
 */
#pragma once

#include "core/windows/window_factory.h"

namespace smithereens {

class WindowsPathProvider final : public IPathWindowProvider {
 public:
  std::string_view PathOf(TypeId window) const override;
};

}  // namespace smithereens
