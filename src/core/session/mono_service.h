#pragma once

#include "engine/scene/component.h"

namespace smithereens {

// Runs timed routines for classes that have no object of their own.
class IMonoService {
 public:
  virtual ~IMonoService() = default;
  virtual TaskHandle Run(Task<> routine) = 0;
};

class MonoService final : public Component, public IMonoService {
 public:
  TaskHandle Run(Task<> routine) override { return StartRoutine(std::move(routine)); }
};

}  // namespace smithereens
