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

// An X server with no screen of its own, and no window manager. While it lives, windows open on
// it: on its first screen, or on its second where DISPLAY names that one. It ends with the test's
// process, however that ends.
class VirtualScreen {
 public:
  explicit VirtualScreen(IVec2 size, std::optional<IVec2> second = std::nullopt) : _size(size) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
    const std::string screens =
        fmt::format("-screen 0 {}x{}x24", size.x, size.y) +
        (second ? fmt::format(" -screen 1 {}x{}x24", second->x, second->y) : "");
    _server.emplace(fmt::format("exec Xvfb -displayfd 1 -nolisten tcp -noreset {} -fbdir '{}'",
                                screens, _folder.Path().string()),
                    ends[1]);
    close(ends[1]);
    // The server writes the number of its display once it takes connections.
    std::string number;
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (number.empty()) throw Error("Xvfb did not start");
    _name = ":" + number;
    setenv("DISPLAY", _name.c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  // Asked to end, the server removes its lock and its socket.
  ~VirtualScreen() {
    kill(_server->Leader(), SIGTERM);
    _server->AwaitEnd(60'000);
  }

  // As DISPLAY names it, with the number of a screen.
  std::string Name(int screen) const { return fmt::format("{}.{}", _name, screen); }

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
  std::string _name;
  TemporaryFolder _folder;
  std::optional<Session> _server;
};

}  // namespace smithereens
