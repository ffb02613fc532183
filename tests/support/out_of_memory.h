#pragma once

#include <functional>

namespace smithereens {

// Runs `step` with every allocation of this thread failing, as when memory has run out. A program
// that uses it links out_of_memory.cpp, which replaces operator new.
void WithoutMemory(const std::function<void()>& step);

}  // namespace smithereens
