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

// As a failure in every frame does, alone or beside another: a warning or an error is written
// once, and its count once it has stopped coming, once others push it out, and at the end. What a
// scripted player logs is written as it comes, since a replay of it needs every line.
TEST(LogTest, ALineThatComesAgainAndAgainIsWrittenOnceWithItsCount) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t program = fork();
  if (program == 0) {
    close(ends[0]);
    if (dup2(ends[1], STDERR_FILENO) < 0) _exit(2);
    for (int frame = 0; frame < 300; ++frame) {
      LogError("No frame");
      LogWarning("No sound");
      LogInfo("tap");
    }
    WriteToStandardError("As it stands\n");
    for (int other = 0; other < 8; ++other) LogWarning("Other {}", other);
    LogError("No frame");
    LogError("Last");
    LogError("Last");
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
  std::string expected = "error: No frame\nwarning: No sound\n";
  for (int frame = 0; frame < 300; ++frame) expected += "tap\n";
  expected +=
      "As it stands\nwarning: Other 0\nwarning: Other 1\nwarning: Other 2\n"
      "warning: Other 3\nwarning: Other 4\nwarning: Other 5\n"
      "error: No frame (and 299 more times)\nwarning: Other 6\n"
      "warning: No sound (and 299 more times)\nwarning: Other 7\n"
      "error: No frame\nerror: Last\nerror: Last (and 1 more time)\n";
  EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace smithereens
