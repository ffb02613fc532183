#pragma once

#include "engine/ui/controls/event_system.h"
#include "services/consent/gdpr_window.h"
#include "support/analytics_files.h"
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

  std::vector<Json> ReadEvents(const std::string& file = kMetricsFile) {
    return ReadAnalytics(game, file);
  }

  std::vector<std::string> DescribeEvents(const std::string& file = kMetricsFile) {
    return DescribeAnalytics(game, file);
  }

 private:
  Subscription _emptyScene = game.OnComposed.Subscribe([this](Container&) {
    game.Director().Register(
        "Game", {[](SceneObject& root) { root.Add<EventSystem>(); }, [](Container&) {}});
  });
};

}  // namespace smithereens
