#pragma once

namespace smithereens {

// While it lives, every allocation of this thread fails, as when memory has run out. A program that
// uses it links out_of_memory.cpp, which replaces operator new.
class OutOfMemory {
 public:
  OutOfMemory();
  ~OutOfMemory();
  OutOfMemory(const OutOfMemory&) = delete;
  OutOfMemory& operator=(const OutOfMemory&) = delete;
};

}  // namespace smithereens
