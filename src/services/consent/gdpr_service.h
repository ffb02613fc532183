#pragma once

#include "engine/base/task.h"

namespace smithereens {

class GdprFlow;

// The consent step of start-up.
class GdprService {
 public:
  explicit GdprService(GdprFlow& flow) : _flow(flow) {}

  // Asks for consent where it is needed, then starts analytics, advertising and attribution. Waits
  // for as long as the window is open, and always ends with true.
  Task<bool> RunWithGdpr();

 private:
  GdprFlow& _flow;
};

}  // namespace smithereens
