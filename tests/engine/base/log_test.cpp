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
    for (int count = 0; count < 20'000; ++count) LogInfo("{} {}", count, line);
    std::exit(EXIT_SUCCESS);
  }
  const std::optional<int> status = AwaitEnd(program, 30'000);
  kill(program, SIGKILL);  // If it hangs.
  waitpid(program, nullptr, 0);
  EXPECT_EQ(status, 0);
}

// As a failure in every frame does: the line is written once, and its count before the next other
// line, before text written as it stands, and at the end.
TEST(LogTest, ALineThatComesAgainAndAgainIsWrittenOnceWithItsCount) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t program = fork();
  if (program == 0) {
    close(ends[0]);
    if (dup2(ends[1], STDERR_FILENO) < 0) _exit(2);
    for (int frame = 0; frame < 300; ++frame) LogError("No frame");
    LogWarning("Other");
    LogWarning("Other");
    LogInfo("No frame");
    LogError("No frame");
    LogError("No frame");
    WriteToStandardError("As it stands\n");
    for (int frame = 0; frame < 3; ++frame) LogError("Last");
    std::exit(EXIT_SUCCESS);
  }
  close(ends[1]);
  std::string written;
  char part[256];
  for (ssize_t size; (size = read(ends[0], part, sizeof part)) > 0;) written.append(part, size);
  close(ends[0]);
  EXPECT_EQ(AwaitEnd(program, 30'000), 0);
  kill(program, SIGKILL);  // If it hangs.
  waitpid(program, nullptr, 0);
  EXPECT_EQ(written,
            "error: No frame\nThe line above came 299 more times\n"
            "warning: Other\nThe line above came once more\n"
            "No frame\n"
            "error: No frame\nThe line above came once more\n"
            "As it stands\n"
            "error: Last\nThe line above came 2 more times\n");
}

}  // namespace
}  // namespace smithereens
