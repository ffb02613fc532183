#pragma once

namespace smithereens {

// An operation that can be handed around.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
};

}  // namespace smithereens
