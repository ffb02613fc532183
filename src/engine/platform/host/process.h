#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The conventions of a careful program, which each of ours keeps from its first line.
namespace smithereens {

// Opens whichever of standard input, output and error is closed on /dev/null, so that no file
// that the program opens later takes its number and its log. Makes a write to a closed pipe, or
// past a limit on the size of files, fail (EPIPE, EFBIG) rather than end the process. Remembers
// how the signals were handled when the process started, which a process that it starts gets
// back. Raises the soft limits on open files and on the stack towards the hard ones, up to what
// a desktop usually gives. Call it first, before any thread starts.
void SetUpProcess();

// Throw, naming the limit and the command that raises it, unless the main thread's stack may grow
// to that many bytes, or that many more files may be opened besides those open now.
void ExpectStack(std::size_t bytes);
void ExpectOpenFiles(int more);

// Whether the signal was ignored when the process started, as `nohup` leaves SIGHUP and a shell's
// background job SIGINT: such a signal stays ignored.
bool IgnoredAtStart(int number);

// In a process just forked from this one: the signal handling and mask that this one started with.
// Only what is safe between fork and exec.
void RestoreStartSignals();

// Starts the program, found on the path, with these arguments and the signal handling that this
// process started with, and reaps it when it ends without waiting for it. False if it cannot start.
bool Launch(const std::vector<std::string>& arguments);

}  // namespace smithereens
