#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace smithereens {

// A shell command in a process of its own, whose standard error a test reads as it comes, and
// whose changes to a folder it counts as they are made. Each wait gives up after a minute.
class GameProcess {
 public:
  explicit GameProcess(const std::string& command);
  ~GameProcess();  // Kills the process if it still runs.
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

  void Signal(int number);

  // As a shell gives it: 128 and the number of a signal that ended the process.
  int Wait();

  const std::string& Errors() const { return _errors; }

 private:
  // False once standard error is closed.
  bool ReadErrors();
  void ReadChanges();
  void Watch(const std::filesystem::path& folder);

  // Reads what comes until `done` holds, or standard error is closed, or a minute passes.
  template <class Condition>
  bool Follow(Condition done);

  pid_t _process = -1;
  int _errorPipe = -1;
  int _watcher = -1;
  std::map<int, std::filesystem::path> _watched;  // By watch descriptor.
  std::string _errors;
  int _changes = 0;
};

}  // namespace smithereens
