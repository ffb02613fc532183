#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"

namespace smithereens {

// SIGTERM, SIGINT and SIGHUP: how a desktop session, a terminal or a user asks a program to end;
// and SIGXCPU, which the kernel sends as a warning when a limit on processor time is reached, well
// before it kills the process at the hard one. From this call on, each that was not ignored at
// start is blocked in every thread and taken by a thread of its own, so that none interrupts a call
// of the game or of its libraries. It marks that the program is to stop, which the window's loop
// reads before its next frame. Call it after SetUpProcess and before any thread starts, since a
// thread takes its mask from the one that starts it.
void CatchStopSignals();

// Whether a stop has come since: one of those signals, or a thread that gave up.
bool StopSignalled();

// The game's state, which only the thread that holds it changes. The window's loop holds it from
// before the game is made until its last save is made, but while that thread waits on something
// outside the game, in an AwayFromState. When a stop comes and the loop has not begun to end the
// game a moment later, since the display or its driver never answers or the loop is held up
// otherwise, the stop's thread takes the state where the loop let it go, whole, saves it
// (OnStuckStop) and ends the process with 1, saying how long the loop did not answer.
class HeldState {
 public:
  HeldState();
  ~HeldState();  // The last save has been made.
  HeldState(const HeldState&) = delete;
  HeldState& operator=(const HeldState&) = delete;

  // The game is being ended in order, and its last save made: a stop waits for that.
  void Ending();
};

// While it lives, a thread that holds the state lets it go, since it waits on the display, the
// driver, a dialog or the clock, and changes nothing. It takes it back at the end, unless a stop's
// thread has it then, in which case it waits until the process ends. Nothing for other threads.
// What it waits on, such as "the display", names the cause of a stop that the loop did not answer
// when it has waited there since before the stop.
class AwayFromState {
 public:
  explicit AwayFromState(const char* waitingFor);
  ~AwayFromState();
  AwayFromState(const AwayFromState&) = delete;
  AwayFromState& operator=(const AwayFromState&) = delete;

 private:
  bool _letGo = false;
};

// Raised on a stop's thread, which holds the state, when the loop did not end the game in order:
// the save that the end would have made. Subscribe and drop only while holding the state.
Event<>& OnStuckStop();

// For a thread that cannot go on, such as one whose display is gone: lets go of the state, and the
// stop's thread saves it as for a stuck stop, logs the cause and ends the process with 1. Without
// a stop's thread, it only logs and ends.
[[noreturn]] void GiveUp(const std::string& cause);

// Runs `show`, which puts up a dialog of the system's and waits for the player to answer it, as
// a process that it forks for the dialog does, away from the state: what it gives, or false. A
// process forked meanwhile handles signals as this one did at its start, and is killed when a stop
// comes or this process dies, which ends the wait. Once a stop has come, nobody is left to answer
// a dialog, so `show` is not run at all.
bool UnlessStopped(const std::function<bool()>& show);

}  // namespace smithereens
