/*
 * Command line of the playtest program. Main turns the arguments into GameOptions, and Play
 * launches a HeadlessGame with them and feeds it the script from a file or standard input.
 * Failures travel as exceptions through Main to RunProgram. A script that runs to its end can
 * still fail the program through the errors logged on the way.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <iostream>

#include "app/program.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "playtest/headless_game.h"
#include "playtest/script.h"

namespace smithereens {
namespace {

std::string ListOfCommands() {
  std::string list = "Lines of a script:";
  for (const Command& command : Commands()) list += fmt::format("\n  {}", command.usage);
  return list;
}

// Digits alone, which 64 bits hold: the command line would take a sign, and more, and wrap them.
std::string RefuseOtherThanSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, seed);
  // An empty string tells CLI11 that the value is accepted. "12x" stops before the end, "-1" does
  // not parse as unsigned, and 18446744073709551616 is out of range, so all three are refused.
  if (failure == std::errc() && stop == end) return "";
  return fmt::format("{} is not a whole number from 0 to {}", text,
                     std::numeric_limits<std::uint64_t>::max());
}

void Play(const GameOptions& options, const std::string& scriptFile) {
  std::ifstream file;
  if (scriptFile != "-") file.open(scriptFile);
  // With "-" nothing was opened, and an unopened stream still counts as good. Directories are
  // tested for separately because on some systems opening one succeeds and only reading fails.
  if (!file || std::filesystem::is_directory(scriptFile)) {
    throw Error("Cannot read the script {}", scriptFile);
  }
  CheckAssets();
  HeadlessGame game(options);
  game.Launch();
  RunScript(game, file.is_open() ? file : std::cin);
}

int Main(int argc, char** argv) {
  GameOptions options;
  std::string dataFolder;
  // Optional, so that without the option the default size in GameOptions stands.
  std::optional<std::string> size;
  std::string scriptFile;
  bool allowErrors = false;
  CLI::App line("Plays the game from a script, with no display.", "smithereens-playtest");
  const CLI::Validator notEmpty(RefuseEmpty, "");
  line.add_option("--data-dir", dataFolder, "Keep progress here, not in a temporary folder")
      ->type_name("DIR")
      ->check(notEmpty);
  line.add_option("--seed", options.seed, "Seed the game's chances with this")
      ->type_name("N")
      ->check(notEmpty)
      ->check(CLI::Validator(RefuseOtherThanSeed, ""));
  line.add_option("--size", size, "Play on a screen of this size")->type_name("WxH");
  line.add_flag("--allow-errors", allowErrors, "Pass even if the game logs errors");
  // 0 means never in GameOptions, so the range starts at 1 and the option cannot be given without
  // effect.
  line.add_option("--kill-at-change", options.killAtChange,
                  "Die by SIGKILL at this change to a file, as a crash would")
      ->type_name("N")
      ->check(notEmpty)
      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  line.add_option("SCRIPT", scriptFile, "A file, or - for standard input")
      ->required()
      ->check(notEmpty);
  line.footer(ListOfCommands());
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Thrown for --help, among others: exit prints the text and returns 0. Errors of parsing are
    // not caught here and leave Main.
    return line.exit(help);
  }
  // Still empty if --data-dir was not given, which makes HeadlessGame create a temporary folder.
  options.dataFolder = dataFolder;
  if (size) options.size = ParseSize(*size);

  Play(options, scriptFile);
  // Reached only if the script did not throw, so --allow-errors does not excuse a failed line. The
  // count is that of the whole process, including errors from before the game was made.
  if (LoggedErrorCount() > 0 && !allowErrors) throw Error("Errors logged: {}", LoggedErrorCount());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace smithereens

int main(int argc, char** argv) {
  using namespace smithereens;
  return RunProgram("smithereens-playtest", [&] { return Main(argc, argv); });
}
