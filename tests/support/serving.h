#pragma once

#include <httplib.h>

#include <thread>

namespace smithereens {

// Serves on a free port of this machine while it lives.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")),
        _server(server),
        _thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }

  ~Serving() { _server.stop(); }

  const int port;

 private:
  httplib::Server& _server;
  std::jthread _thread;
};

}  // namespace smithereens
