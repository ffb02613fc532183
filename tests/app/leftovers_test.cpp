#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>

#include "app/game_process.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

constexpr int kPatience = 60'000;  // Milliseconds, long enough to call what outlasts it never.

// The processes whose environment holds that line.
std::vector<pid_t> Carrying(const std::string& line) {
  std::vector<pid_t> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string environment;
    try {
      environment = DiskFileSystem().Read(entry.path() / "environ");
    } catch (const Error&) {
      continue;  // Gone meanwhile.
    }
    if (('\0' + environment).find('\0' + line + '\0') != std::string::npos)
      found.push_back(std::stoi(name));
  }
  return found;
}

// Whether the process ends by the deadline.
bool EndsBy(pid_t process, std::chrono::steady_clock::time_point deadline) {
  // The C library declares no pidfd_open for C++.
  const int end = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
  if (end < 0) return true;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  pollfd ended{end, POLLIN, 0};
  const bool done = poll(&ended, 1, std::max<int>(0, left.count())) == 1;
  close(end);
  return done;
}

// A test's process that dies as a crash, a call of exit in a library or a kill ends it, with a
// virtual screen, a game on it and a folder forbidden to write up. As ctest does, this reads its
// output, standard and error, until nothing holds it any more. Its temporary folders are made in
// the test's, which goes with the test.
TEST(LeftoversTest, NothingThatATestStartsOutlivesItsProcessOrHoldsItsOutput) {
  const fs::path programs = Assets().Folder().parent_path();
  const std::pair<const char*, int> deaths[] = {
      {"abort", 128 + SIGABRT}, {"exit", 1}, {"kill", 128 + SIGKILL}};
  for (const auto& [death, status] : deaths) {
    SCOPED_TRACE(death);
    const TemporaryFolder folder;
    const std::string command = fmt::format(
        "ulimit -c 0; cd '{1}' && PATH='{0}':$PATH TMPDIR='{1}' exec dying_test '{1}' {2}",
        programs.string(), folder.Path().string(), death);
    int output[2];
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    const pid_t test = fork();
    if (test == 0) {
      dup2(output[1], STDOUT_FILENO);
      dup2(output[1], STDERR_FILENO);
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      _exit(127);
    }
    close(output[1]);

    std::string said;
    bool released = false;
    for (std::array<char, 256> buffer; !released;) {
      pollfd source{output[0], POLLIN, 0};
      if (poll(&source, 1, kPatience) != 1) break;
      const ssize_t size = read(output[0], buffer.data(), buffer.size());
      released = size <= 0;
      if (size > 0) said.append(buffer.data(), size);
    }
    close(output[0]);
    kill(test, SIGKILL);  // If it never came to die by itself.
    int ending = 0;
    waitpid(test, &ending, 0);
    EXPECT_TRUE(released) << said;
    ASSERT_THAT(said, testing::StartsWith("up")) << said;
    EXPECT_EQ(WIFSIGNALED(ending) ? 128 + WTERMSIG(ending) : WEXITSTATUS(ending), status) << said;

    // Its janitors may still be at work: each of what is left must end by itself.
    const std::string mark = "SMITHEREENS_DYING_TEST=" + folder.Path().string();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
    for (const pid_t left : Carrying(mark)) {
      EXPECT_TRUE(EndsBy(left, deadline))
          << DiskFileSystem().Read(fs::path("/proc") / std::to_string(left) / "cmdline");
    }
    EXPECT_THAT(Carrying(mark), testing::IsEmpty());
    if (said.starts_with("up, forbidden")) {
      EXPECT_NO_THROW(DiskFileSystem().Write(folder.Path() / "forbidden/file", ""));
    }
  }
}

// Processes of the session in groups of their own, which the end of its group misses.
TEST(LeftoversTest, AGameProcessEndsItsWholeSessionWhenDropped) {
  std::vector<pid_t> started;
  {
    GameProcess game(
        "exec bash -c 'set -m; sleep 600 & echo $! >&2; sleep 600 & echo $! >&2; (exit 0) & "
        "echo up >&2; exec sleep 600'");
    ASSERT_TRUE(game.AwaitLine("up")) << game.Errors();
    std::istringstream lines(game.Errors());
    for (pid_t process; lines >> process;) started.push_back(process);
  }
  ASSERT_EQ(started.size(), 2u);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
  for (const pid_t process : started) EXPECT_TRUE(EndsBy(process, deadline));
}

}  // namespace
}  // namespace smithereens
