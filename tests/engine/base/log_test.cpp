#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace smithereens {
namespace {

// Its exit status, or -1 if it runs on for half a minute, when it is killed.
int Wait(pid_t process) {
  const int end = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
  pollfd ended{end, POLLIN, 0};
  const bool done = poll(&ended, 1, 30'000) == 1;
  close(end);
  if (!done) kill(process, SIGKILL);
  int status = 0;
  waitpid(process, &status, 0);
  return done && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Standard error is a pipe that nobody reads, as a terminal that is paused or a parent that hangs
// would leave it: it fills, and the log goes on without waiting, and so does the end of the process.
TEST(LogTest, AStreamThatNobodyReadsNeverHoldsUpTheProgram) {
  const pid_t program = fork();
  if (program == 0) {
    int unread[2];
    if (pipe(unread) != 0 || dup2(unread[1], STDERR_FILENO) < 0) _exit(2);
    const std::string line(100, 'x');
    for (int count = 0; count < 20'000; ++count) LogInfo("{}", line);
    std::exit(EXIT_SUCCESS);
  }
  EXPECT_EQ(Wait(program), 0);
}

}  // namespace
}  // namespace smithereens
