#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/event_system.h"
#include "services/consent/gdpr_window.h"
#include "support/game_test.h"

namespace smithereens {

// The real application and its loading, with an empty scene in place of the game's.
class ServicesTest : public GameTest {
 protected:
  using Json = nlohmann::ordered_json;

  bool IsAskingForConsent() { return game.Find<GdprWindow>() != nullptr; }
  bool IsLoaded() { return game.Director().SceneName() == "Game"; }

  // Launches, accepts if asked, and waits for the scene.
  void Start() {
    game.Launch();
    game.WaitUntil([this] { return IsAskingForConsent() || IsLoaded(); }, 5, "consent");
    if (IsAskingForConsent()) game.Click("Accept");
    game.WaitUntil([this] { return IsLoaded(); }, 5, "the scene");
    game.Wait(0.2);
  }

  void StartWithTheGamesScene() {
    _emptyScene.Reset();
    Start();
  }

  // The lines of an analytics file. Losing focus writes what has been batched.
  std::vector<Json> ReadEvents(const std::string& file = "metrics.jsonl") {
    game.Run("focus off\nfocus on");
    std::ifstream lines(game.DataFolder() / "analytics" / file);
    std::vector<Json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(Json::parse(line));
    return events;
  }

  // Each event as "name parameter=value ...", in the file's order.
  std::vector<std::string> DescribeEvents(const std::string& file = "metrics.jsonl") {
    std::vector<std::string> descriptions;
    for (const Json& event : ReadEvents(file)) {
      std::string text = event["event"];
      for (const auto& [name, value] : event["parameters"].items()) {
        text += fmt::format(" {}={}", name, value.is_string() ? value.get<std::string>() : value.dump());
      }
      descriptions.push_back(text);
    }
    return descriptions;
  }

 private:
  Subscription _emptyScene = game.OnComposed.Subscribe([this](Container&) {
    game.Director().Register("Game",
                             {[](SceneObject& root) { root.Add<EventSystem>(); }, [](Container&) {}});
  });
};

}  // namespace smithereens
