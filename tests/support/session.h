#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace smithereens {

// A shell command that undoes what a test did, run when the janitor is dropped, or as soon as the
// test's process dies, however it dies. It is run by a process apart, in a session of its own and
// no child of the test, which only the pipe from the test sets to work; it holds none of the
// test's output.
class Janitor {
 public:
  explicit Janitor(const std::string& command);
  ~Janitor();  // Runs the command, and returns once it has run.
  Janitor(Janitor&& other) noexcept;
  Janitor& operator=(Janitor&&) = delete;

 private:
  int _order = -1;  // Closed to set the janitor to work.
  int _done = -1;   // Closed by the janitor once the command has run.
};

// Forbids writing in the folder, to root too, until the janitor that it gives is dropped or the
// test's process ends. None where the machine cannot, such as on a file system that keeps no mark
// of that.
std::optional<Janitor> ForbidWrites(const std::filesystem::path& folder);

// Waits up to `patience` milliseconds, or for ever if it is negative, for a child of the test's
// process to end, and tells its status as a shell gives it: 128 and the number of a signal that
// ended it. None if it still runs. The child is not reaped, so that its number stays its own.
std::optional<int> AwaitEnd(pid_t child, int patience);

// A shell command in a session of its own, with its standard input, output and error on
// /dev/null unless given others. Every process of the session is killed when this is dropped, or
// when the test's process dies, which a janitor sees to.
class Session {
 public:
  Session(const std::string& command, int output = -1, int errors = -1);
  ~Session();  // Ends the session.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  pid_t Leader() const { return _leader; }

  // Waits up to `patience` milliseconds, or for ever if it is negative, for the leader to end, and
  // tells its status as a shell gives it: 128 and the number of a signal that ended it. None if it
  // still runs.
  std::optional<int> AwaitEnd(int patience);

  // Kills every process of the session, and tells how many there were besides the leader,
  // zombies among them.
  int End();

 private:
  pid_t _leader = -1;  // Which ends as a zombie until this is dropped, so that its number stays.
  std::optional<Janitor> _janitor;
};

}  // namespace smithereens
