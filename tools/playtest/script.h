#pragma once

#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace smithereens {

class HeadlessGame;

// The words that follow a command, counted from 0. A word that is not what is asked for throws.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

  const std::string& Word(std::size_t index) const { return _words.at(index); }
  double Number(std::size_t index) const;
  double Seconds(std::size_t index) const;

  // Two fractions of the viewport.
  Vec2 Place(std::size_t index) const;

  // Which of the choices it is.
  std::size_t OneOf(std::size_t index, std::initializer_list<std::string_view> choices) const;

 private:
  double NumberUpTo(std::size_t index, double limit) const;

  std::vector<std::string> _words;
};

// One kind of line. It throws when the line does not hold.
struct Command {
  // Its name and a word for each argument. A last NAME or FILE takes the rest of the line.
  std::string_view usage;
  void (*run)(HeadlessGame& game, const Arguments& arguments);
};

std::span<const Command> Commands();

void RunLine(HeadlessGame& game, std::string_view line);

// Runs each line as it arrives, and throws, naming it, at the first that fails.
void RunScript(HeadlessGame& game, std::istream& script);

}  // namespace smithereens
