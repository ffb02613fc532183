/*
 * Runs short playtest scripts against small UI screens built in code, and checks which clicks
 * land, when game time passes and what each failure says. The helpers build a canvas and fill it
 * with buttons that record their names when clicked. A test then runs scripts on the fixture's one
 * game, so what one script changes can matter to the next.
 */
#include "engine/base/error.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "support/game_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The driver by itself, on screens made for the purpose.
class PlaytestTest : public GameTest, public Owner {
 protected:
  // Each call makes a root with an event system of its own, so the overlay's world gets one as
  // well as the game's.
  static SceneObject& AddCanvas(World& world) {
    return world.Instantiate([](SceneObject& root) {
      root.Add<EventSystem>();
      root.Add<RectTransform>();
      root.Add<Canvas>();
    });
  }

  // `y` is an offset from the parent, so nested offsets add up.
  static RectTransform& AddRect(SceneObject& parent, const std::string& name, float y, Vec2 size) {
    auto& rect = parent.AddChild(name, {0, y, 0}).Add<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
  }

  // The listener copies `name`, because it runs long after the caller's string may be gone.
  void AddButton(SceneObject& parent, const std::string& name, float y) {
    SceneObject& object = AddRect(parent, name, y, {100, 100}).Object();
    object.Add<HitArea>();
    Listen(object.Add<Button>().OnClick, [this, name] { clicks.push_back(name); });
  }

  // Only part of the message has to match, but the exception must be an Error.
  void ExpectFailure(const char* script, const char* message) {
    EXPECT_THAT([&] { game.Run(script); }, ThrowsMessage<Error>(HasSubstr(message)));
  }

  // In click order; comparing the whole list also shows that refused clicks reached no button.
  std::vector<std::string> clicks;
};

// The last cell lies at -1800 - 1900 = -3700 from a list only 400 high, so the click has to scroll
// first. "Cover" has the same place as "Covered" and is added after it.
TEST_F(PlaytestTest, ClickScrollsToItsObjectAndOtherwiseSaysWhatIsInTheWay) {
  SceneObject& canvas = AddCanvas(game.GetWorld());
  SceneObject& list = AddRect(canvas, "List", 0, {400, 400}).Object();
  list.Add<RectClip>();
  RectTransform& content = AddRect(list, "Content", -1800, {400, 4000});
  AddButton(content.Object(), "Last cell", -1900);
  auto& scroll = list.Add<ScrollView>();
  scroll.viewport = list.Get<RectTransform>();
  scroll.content = content;
  AddButton(canvas, "Covered", 600);
  AddButton(canvas, "Cover", 600);
  AddButton(canvas, "Far", 3000);
  AddButton(canvas, "Off", -600);
  canvas.FindChild("Off")->Get<Button>().SetInteractable(false);

  game.Run("wait 0.1\nclick Last cell  # Far below the list's edge.");
  ExpectFailure("click Covered", "\"Cover\" would take the click");
  ExpectFailure("click Far", "off the screen");
  ExpectFailure("click Off", "switched off");
  ExpectFailure("click Nothing", "No active UI object");
  ExpectFailure("focus off\nclick Cover", "without focus");
  EXPECT_THAT(clicks, ElementsAre("Last cell"));
}

// Both buttons share one position, so the closing tap, which names no object, shows which of them
// is reachable.
TEST_F(PlaytestTest, OnlyTheOverlayCanBeClickedWhileItIsUp) {
  AddButton(AddCanvas(game.GetWorld()), "Game", 480);
  AddButton(AddCanvas(game.GetHost().Open({})), "Overlay", 480);
  ExpectFailure("click Game", "No active UI object");
  game.Run("click Overlay");
  game.GetHost().Close();
  game.Run("wait 0.1\ntap 0.5 0.25");
  EXPECT_THAT(clicks, ElementsAre("Overlay", "Game"));
}

// Game time is 1 + 0.5 = 1.5, while the platform's clock also counts the 5 s without focus: 6.5.
TEST_F(PlaytestTest, GameTimePassesOnlyWithFocus) {
  game.Run("wait 1\nfocus off\nwait 5\nfocus on\nwait 0.5\nexpect time == 1.5\nexpect time < 2");
  EXPECT_NEAR(game.GetPlatform().clock.Uptime(), 6.5, 1e-6);
}

TEST_F(PlaytestTest, AFailureNamesItsLineAndItsReason) {
  ExpectFailure("# A comment.\n\njump 3", "line 3 (jump 3): There is no command \"jump\"");
  ExpectFailure("tap 0.5", "tap X Y");
  ExpectFailure("state now", "Write it as: state");
  ExpectFailure("tap 0.5 200", "between 0 and 1");
  ExpectFailure("wait 1s", "not a number");
  ExpectFailure("wait nan", "not a number");
  ExpectFailure("wait -1", "between 0 and");
  ExpectFailure("key Space", "not a letter");
  ExpectFailure("focus maybe", "on, off");
  ExpectFailure("expect luck > 0", "no field \"luck\"");
  ExpectFailure("expect errors = 0", "not one of ==");
  ExpectFailure("expect errors > 0", "errors is 0");
  ExpectFailure("keep time < 0.5 1", "time is 0.5");
  ExpectFailure("await time > 2 1", "Gave up after 1 s");
}

}  // namespace
}  // namespace smithereens
