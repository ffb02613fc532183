#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "playtest/headless_game.h"
#include "playtest/script.h"

namespace smithereens {
namespace {

using Json = nlohmann::ordered_json;

// To four decimals, so that a script can expect exactly what `state` prints.
double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

Json ReadState(HeadlessGame& game) {
  Json state;
  state["time"] = Rounded(game.GetWorld().Time());
  state["objects"] = game.GetWorld().ObjectCount();
  state["errors"] = game.ErrorCount();
  return state;
}

bool Holds(const Json& actual, const Arguments& line) {
  if (actual.is_number()) {
    const std::partial_ordering order = actual.get<double>() <=> line.Number(2);
    const bool outcomes[] = {order == 0, order != 0, order<0, order <= 0, order> 0, order >= 0};
    return outcomes[line.OneOf(1, {"==", "!=", "<", "<=", ">", ">="})];
  }
  const bool wantsEqual = line.OneOf(1, {"==", "!="}) == 0;
  const Json expected =
      actual.is_boolean() ? Json(line.OneOf(2, {"true", "false"}) == 0) : Json(line.Word(2));
  return (actual == expected) == wantsEqual;
}

}  // namespace

void PrintState(HeadlessGame& game, const Arguments&) {
  fmt::print("{}\n", ReadState(game).dump());
  std::fflush(stdout);
}

void ExpectState(HeadlessGame& game, const Arguments& line) {
  const Json state = ReadState(game);
  const std::string& field = line.Word(0);
  if (!state.contains(field)) throw Error("The state has no field \"{}\"", field);
  if (!Holds(state[field], line)) throw Error("{} is {}", field, state[field].dump());
}

}  // namespace smithereens
