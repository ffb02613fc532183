#pragma once

#include "engine/platform/host/host.h"
#include "engine/render/image.h"

namespace smithereens {

class HostView;

// Runs a host on the null platform and its virtual clock. It needs no display, and draws only
// when asked.
class HeadlessHost {
 public:
  HeadlessHost(const std::filesystem::path& dataFolder, IVec2 size, std::uint64_t seed);
  ~HeadlessHost();

  NullPlatform& GetPlatform() { return _platform; }
  Host& GetHost() { return _host; }

  // One sixtieth of a second passes, with focus or without.
  void Step();

  // The first call makes an offscreen context; one host at a time may have one.
  HostView& View();
  Image TakePicture();

 private:
  struct Screen;

  NullPlatform _platform;
  Host _host;
  std::unique_ptr<Screen> _screen;
};

}  // namespace smithereens
