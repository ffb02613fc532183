/*
 * Replaces Xlib's two process-wide error handlers, and tells the game from its forked children by
 * process id.
 */
#include "engine/platform/host/display_errors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <bitset>

#include "engine/base/log.h"
#include "engine/platform/host/stop_signals.h"

namespace smithereens {
namespace {

pid_t game = 0;  // The process whose connection these handlers serve.

int OnLostConnection(::Display* display) {
  // _exit skips the exit handlers and buffered output that a child inherits from the game.
  if (getpid() != game) _exit(EXIT_FAILURE);
  GiveUp(fmt::format("Lost the connection to the display {}", XDisplayString(display)));
}

int OnRefusal(::Display* display, XErrorEvent* error) {
  static std::bitset<256> told;
  // request_code is a single byte, so 256 bits cover it.
  if (getpid() != game || told[error->request_code]) return 0;
  told[error->request_code] = true;
  char reason[160] = "";
  XGetErrorText(display, error->error_code, reason, sizeof reason);
  LogWarning("The display refused a request of kind {}: {}", error->request_code, reason);
  return 0;
}

}  // namespace

void HandleDisplayErrors() {
  game = getpid();
  XSetIOErrorHandler(OnLostConnection);
  XSetErrorHandler(OnRefusal);
}

}  // namespace smithereens
