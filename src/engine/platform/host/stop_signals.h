#pragma once

#include <functional>

namespace smithereens {

// SIGTERM, SIGINT and SIGHUP: how a desktop session, a terminal or a user asks a program to end.
// From this call on, each only marks that the program is to stop, so that it can save and end in
// order; and SIGPIPE is ignored, since a closed connection or log must not skip the last save.
void CatchStopSignals();

// Whether one of them has come since.
bool StopSignalled();

// Runs `show`, which puts up a dialog of the system's and waits for the player to answer it, as
// a process that it forks for the dialog does: what it gives, or false. A process forked meanwhile
// handles these signals and SIGPIPE as by default, and is killed when a stop signal comes or this
// process dies, which ends the wait. Once a stop signal has come, nobody is left to answer a
// dialog, so `show` is not run at all.
bool UnlessStopped(const std::function<bool()>& show);

}  // namespace smithereens
