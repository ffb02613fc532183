#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/headless_game.h"

namespace smithereens {

inline constexpr char kMetricsFile[] = "metrics.jsonl";

// The lines of an analytics file. Losing focus writes what has been batched.
inline std::vector<nlohmann::ordered_json> ReadAnalytics(HeadlessGame& game,
                                                         const std::string& file = kMetricsFile) {
  game.Run("focus off\nfocus on");
  std::ifstream lines(game.DataFolder() / "analytics" / file);
  std::vector<nlohmann::ordered_json> events;
  for (std::string line; std::getline(lines, line);)
    events.push_back(nlohmann::ordered_json::parse(line));
  return events;
}

// Each event as "name parameter=value ...", in the file's order.
inline std::vector<std::string> DescribeAnalytics(HeadlessGame& game,
                                                  const std::string& file = kMetricsFile) {
  std::vector<std::string> descriptions;
  for (const auto& event : ReadAnalytics(game, file)) {
    std::string text = event["event"];
    for (const auto& [name, value] : event["parameters"].items()) {
      text +=
          fmt::format(" {}={}", name, value.is_string() ? value.get<std::string>() : value.dump());
    }
    descriptions.push_back(text);
  }
  return descriptions;
}

}  // namespace smithereens
