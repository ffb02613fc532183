#pragma once

namespace smithereens {

// One of the things that may happen after a death.
class IDeathPipelineStep {
 public:
  virtual ~IDeathPipelineStep() = default;

  // No later step runs once this one has.
  virtual bool StopAfterComplete() const = 0;

  // The step wants to run for this death.
  virtual bool IsAvailable() const = 0;

  virtual void Complete() = 0;
};

}  // namespace smithereens
