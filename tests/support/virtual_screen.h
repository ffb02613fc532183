#pragma once

#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/image.h"

namespace smithereens {

// An X server with no screen of its own. While it lives, windows open on it.
class VirtualScreen {
 public:
  explicit VirtualScreen(IVec2 size) : _size(size) {
    const std::string command = fmt::format(
        "echo $$; exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 {}x{}x24 -fbdir '{}' "
        "2>/dev/null",
        size.x, size.y, _folder.Path().string());
    _server = popen(command.c_str(), "re");
    int number = 0;
    if (std::fscanf(_server, "%d %d", &_process, &number) != 2) throw Error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  ~VirtualScreen() {
    kill(_process, SIGTERM);
    pclose(_server);
  }

  // The server's process, which a test may stop or kill as a crash or a hang would.
  pid_t Server() const { return _process; }

  // The server's file ends with the pixels, as blue, green, red and a spare byte.
  Image TakePicture() const {
    const std::string file = DiskFileSystem().Read(_folder.Path() / "Xvfb_screen0");
    const std::vector<std::uint8_t> bytes(file.end() - _size.x * _size.y * 4, file.end());
    Image picture = Image::FromBytes(_size, bytes);
    for (Pixel& pixel : picture.Pixels()) pixel = {pixel.b, pixel.g, pixel.r, 255};
    return picture;
  }

 private:
  IVec2 _size;
  TemporaryFolder _folder;
  std::FILE* _server;
  pid_t _process = 0;
};

}  // namespace smithereens
