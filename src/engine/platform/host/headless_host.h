#pragma once

#include "engine/platform/host/host.h"
#include "engine/render/image.h"

namespace smithereens {

class HostView;

// Runs a host on a null platform, which outlives it, and that platform's virtual clock. It needs
// no display, and draws only when asked.
class HeadlessHost {
 public:
  template <class Files>
  HeadlessHost(NullPlatformOn<Files>& platform, IVec2 size, std::uint64_t seed)
      : HeadlessHost(platform, platform.clock, size, seed) {}
  ~HeadlessHost();

  Host& GetHost() { return _host; }

  // One sixtieth of a second passes, with focus or without.
  void Step();

  // The first call makes an offscreen context; one host at a time may have one.
  HostView& View();
  Image TakePicture();

 private:
  struct Screen;

  HeadlessHost(Platform platform, VirtualClock& clock, IVec2 size, std::uint64_t seed);

  VirtualClock& _clock;
  Host _host;
  std::unique_ptr<Screen> _screen;
};

}  // namespace smithereens
