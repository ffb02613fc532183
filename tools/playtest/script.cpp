/*
 * Turns script text into calls. RunScript reads the stream line by line; RunLine cuts off the
 * comment, looks the first word up among Commands() and passes on the rest as Arguments. A
 * command's usage string gives its name, its argument pattern and its error text. The number of
 * words is checked before the command runs, their values only when it asks for them.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <utility>

#include "engine/base/error.h"

namespace smithereens {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 1e6;  // Seconds.

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Without this, blank text would pass npos to substr, which throws.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Removes it from the front of the trimmed `text`.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  text = Trimmed(text.substr(word.size()));
  return word;
}

const Command& FindCommand(std::string_view name) {
  for (const Command& command : Commands()) {
    if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
  }
  throw Error("There is no command \"{}\"", name);
}

// Drops one word of the usage for each word taken from the text, so a rest on either side means a
// wrong count. With a usage such as "wait S", the text "2 3" leaves "3" over and throws.
Arguments ReadArguments(const Command& command, std::string_view text) {
  std::string_view wanted = command.usage;
  TakeWord(wanted);
  std::vector<std::string> words;
  for (; !wanted.empty() && !text.empty(); TakeWord(wanted)) {
    // The view still holds all the words to come, so this is true only when NAME or FILE is the
    // last of them.
    const bool takesRest = wanted == "NAME" || wanted == "FILE";
    words.emplace_back(takesRest ? std::exchange(text, {}) : TakeWord(text));
  }
  if (!wanted.empty() || !text.empty()) throw Error("Write it as: {}", command.usage);
  return Arguments(std::move(words));
}

std::string_view WithoutComment(std::string_view line) {
  return Trimmed(line.substr(0, line.find('#')));
}

}  // namespace

double Arguments::Number(std::size_t index) const {
  const std::string& word = Word(index);
  const char* end = word.data() + word.size();
  double number = NAN;
  // A word like "2x" stops the parse early. One like 1e999 leaves the NAN in place, and from_chars
  // accepts "inf" and "nan", so the finite test has to refuse these.
  if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number)) {
    throw Error("\"{}\" is not a number", word);
  }
  return number;
}

double Arguments::Seconds(std::size_t index) const { return NumberUpTo(index, kLongestWait); }

Vec2 Arguments::Place(std::size_t index) const {
  return {NumberUpTo(index, 1), NumberUpTo(index + 1, 1)};
}

std::size_t Arguments::OneOf(std::size_t index,
                             std::initializer_list<std::string_view> choices) const {
  const auto found = std::ranges::find(choices, Word(index));
  if (found != choices.end()) return found - choices.begin();
  throw Error("\"{}\" is not one of {}", Word(index), fmt::join(choices, ", "));
}

double Arguments::NumberUpTo(std::size_t index, double limit) const {
  const double number = Number(index);
  if (number < 0 || number > limit) throw Error("{} is not between 0 and {}", Word(index), limit);
  return number;
}

void RunLine(HeadlessGame& game, std::string_view line) {
  line = WithoutComment(line);
  if (line.empty()) return;
  // TakeWord also shortens the line, so this must come before the arguments are read.
  const Command& command = FindCommand(TakeWord(line));
  command.run(game, ReadArguments(command, line));
}

void RunScript(HeadlessGame& game, std::istream& script) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    try {
      RunLine(game, text);
    } catch (const std::exception& error) {
      throw Error("line {} ({}): {}", number, WithoutComment(text), error.what());
    }
  }
  // The loop ends alike at the end of the stream and on a read error; only the error sets bad.
  if (script.bad()) throw Error("Cannot read the script");
}

}  // namespace smithereens
