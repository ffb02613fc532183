#pragma once

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/base/error.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/image.h"
#include "support/session.h"

namespace smithereens {

// An X server with no screen of its own. While it lives, windows open on it. It ends with the
// test's process, however that ends.
class VirtualScreen {
 public:
  explicit VirtualScreen(IVec2 size) : _size(size) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
    _server.emplace(fmt::format("exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 {}x{}x24 "
                                "-fbdir '{}'",
                                size.x, size.y, _folder.Path().string()),
                    ends[1]);
    close(ends[1]);
    // The server writes the number of its display once it takes connections.
    std::string number;
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (number.empty()) throw Error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  // Asked to end, the server removes its lock and its socket.
  ~VirtualScreen() {
    kill(_server->Leader(), SIGTERM);
    _server->AwaitEnd(60'000);
  }

  // The server's process, which a test may stop or kill as a crash or a hang would.
  pid_t Server() const { return _server->Leader(); }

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
  std::optional<Session> _server;
};

}  // namespace smithereens
