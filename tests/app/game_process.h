#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/session.h"

namespace smithereens {

// A shell command in a process and a session of its own, whose standard error a test reads as it
// comes, and whose changes to a folder it counts as they are made. Each wait gives up after a
// minute without news. Its standard input and output are /dev/null unless it redirects them. The
// whole session ends with this object, or with the test's process however that ends.
class GameProcess {
 public:
  explicit GameProcess(const std::string& command);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // False if the process closes its standard error first.
  bool AwaitLine(std::string_view text);

  // From now on, in the folder and in those made in it: a file created, written and closed, moved
  // in or removed is a change each.
  void CountChanges(const std::filesystem::path& folder);

  // False if the process closes its standard error first.
  bool AwaitChanges(int count);
  int Changes() const { return _changes; }

  // Checks `condition` as standard error comes, and in between every 50 ms. False if the process
  // closes its standard error first.
  bool Await(const std::function<bool()>& condition);

  void Signal(int number);

  pid_t Id() const { return _session->Leader(); }

  // Those of its processes that it started itself and has not reaped.
  std::vector<pid_t> Children() const;

  // As a shell gives it: 128 and the number of a signal that ended the process. -1 if it still
  // runs after a minute, when it is killed.
  int Wait();

  // Kills what is left of the session once the process has ended, and tells how many there were:
  // processes that it started and did not end, zombies among them.
  int KillLeftovers();

  const std::string& Errors() const { return _errors; }

 private:
  // False once standard error is closed.
  bool ReadErrors();
  void ReadChanges();
  void Watch(const std::filesystem::path& folder);

  // Reads what comes until `done` holds, or standard error is closed, or a minute passes with
  // nothing.
  template <class Condition>
  bool Follow(Condition done);

  int _errorPipe = -1;
  std::optional<Session> _session;
  int _watcher = -1;
  std::map<int, std::filesystem::path> _watched;  // By watch descriptor.
  std::string _errors;
  int _changes = 0;
};

}  // namespace smithereens
