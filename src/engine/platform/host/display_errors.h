#pragma once

namespace smithereens {

// Xlib answers a lost connection to the X display, and a request that the display refused, by
// ending the process, unsaved. From this call on, a lost connection is a stop with its save
// (GiveUp), and a refusal is logged once for each kind of request, and the game goes on. A process
// forked for a dialog, whose connection is its own, only ends.
void HandleDisplayErrors();

}  // namespace smithereens
