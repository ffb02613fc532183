#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace smithereens {

// How far this process's resident memory has risen at most since it was made.
class MemoryRise {
 public:
  MemoryRise() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";  // The peak starts again from what is resident now.
    clear.close();
    if (!clear) throw Error("The peak of resident memory cannot be reset");
    _start = Megabytes("VmRSS:");
  }

  double PeakMegabytes() const { return Megabytes("VmHWM:") - _start; }

 private:
  static double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw Error("/proc/self/status has no {}", field);
  }

  double _start = 0;
};

}  // namespace smithereens
