#include "bench/process_usage.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

#include "engine/base/error.h"

namespace smithereens {
namespace {

std::atomic<long> allocationCount;

void* Counted(void* memory) {
  if (!memory) throw std::bad_alloc();
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  return memory;
}

double Seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw Error("/proc/self/status has no {}", field);
}

}  // namespace

long AllocationCount() { return allocationCount; }
double CpuSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
double WallSeconds() { return Seconds(CLOCK_MONOTONIC); }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

void ForgetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.close();
  if (!clear) throw Error("The peak of resident memory cannot be reset");
}

}  // namespace smithereens

// The library's other forms of new and delete call these. A sanitizer's do not, and would take
// memory from here for a mismatch, so the forms that may be paired with these are here too.
void* operator new(std::size_t size) { return smithereens::Counted(std::malloc(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++smithereens::allocationCount;
  return std::malloc(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
