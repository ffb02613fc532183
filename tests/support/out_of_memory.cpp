#include "support/out_of_memory.h"

#include <cstdlib>
#include <new>

namespace smithereens {
namespace {

thread_local bool outOfMemory = false;

}  // namespace

void WithoutMemory(const std::function<void()>& step) {
  outOfMemory = true;
  try {
    step();
  } catch (...) {
    outOfMemory = false;
    throw;
  }
  outOfMemory = false;
}

}  // namespace smithereens

// The library's other forms of new and delete call these. A sanitizer's do not, and would take
// memory from here for a mismatch, so the forms that may be paired with these are here too.
void* operator new(std::size_t size) {
  void* memory = smithereens::outOfMemory ? nullptr : std::malloc(size ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return smithereens::outOfMemory ? nullptr : std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
