#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "support/session.h"

namespace smithereens {
namespace {

// Standard error is a pipe that nobody reads, as a terminal that is paused or a parent that hangs
// would leave it: it fills, and the log goes on without waiting, and so does the end of the
// process.
TEST(LogTest, AStreamThatNobodyReadsNeverHoldsUpTheProgram) {
  const pid_t program = fork();
  if (program == 0) {
    int unread[2];
    if (pipe(unread) != 0 || dup2(unread[1], STDERR_FILENO) < 0) _exit(2);
    const std::string line(100, 'x');
    for (int count = 0; count < 20'000; ++count) LogInfo("{}", line);
    std::exit(EXIT_SUCCESS);
  }
  const std::optional<int> status = AwaitEnd(program, 30'000);
  kill(program, SIGKILL);  // If it hangs.
  waitpid(program, nullptr, 0);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace smithereens
