/*
 * Opens the cheat menu as a player would, by tapping a target on the screen, and reads its entries
 * back from the labels in the world. Choose finds an entry by its text and taps where it stands,
 * so layout and input are tested along with the menu's logic. The last test builds the tree of
 * entries directly, without a game.
 */
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_probe.h"
#include "services/debug/cheat_menu_controller.h"
#include "support/services_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DebugMenuTest : public ServicesTest {
 protected:
  void TapTarget(int times) {
    for (int tap = 0; tap < times; ++tap) game.Click("DebugTarget");
  }

  // From the top down.
  std::vector<std::string> Labels() {
    // Sorted by descending height on the screen, where a greater y is higher up. Two labels at the
    // same height would be merged into one.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const Ref<SceneObject>& label : FindUiObjects(game.GetWorld(), "CheatLabel")) {
      byHeight[ScreenCenter(*label).y] = label->Get<TextGraphic>().Text();
    }
    std::vector<std::string> labels;
    for (const auto& [height, text] : byHeight) labels.push_back(text);
    return labels;
  }

  void Choose(std::string_view text) {
    for (const Ref<SceneObject>& label : FindUiObjects(game.GetWorld(), "CheatLabel")) {
      if (label->Get<TextGraphic>().Text() != text) continue;
      return game.Tap(game.PlaceOf(ScreenCenter(*label)));
    }
    FAIL() << "No entry reads " << text;
  }
};

TEST_F(DebugMenuTest, FiveTapsOpenItAndASixthClosesItWhereItStands) {
  Start();
  TapTarget(4);
  EXPECT_THAT(Labels(), IsEmpty());
  TapTarget(1);
  EXPECT_THAT(Labels(), ElementsAre("Menu"));

  Choose("Menu");
  TapTarget(1);
  EXPECT_THAT(Labels(), IsEmpty());
  // The menu was closed inside "Menu" and reopens there, with "<<" leading back to the top.
  TapTarget(5);
  EXPECT_THAT(Labels(), ElementsAre("Test", "MediationDebugger", "<<"));
  Choose("<<");
  EXPECT_THAT(Labels(), ElementsAre("Menu"));
}

TEST_F(DebugMenuTest, BothEntriesWork) {
  Start();
  TapTarget(5);
  Choose("Menu");
  Choose("Test");
  EXPECT_EQ(std::ranges::count(log.lines, "Test button cheat Listener!!!"), 1);

  Choose("MediationDebugger");
  game.Step();
  // Stops the test if the debugger didn't open, since the next lines read its world.
  ASSERT_TRUE(game.GetHost().IsOpen());
  std::vector<std::string> values;
  for (const Ref<SceneObject>& value : FindUiObjects(game.GetHost().FrontWorld(), "Value")) {
    values.push_back(value->Get<TextGraphic>().Text());
  }
  EXPECT_EQ(std::ranges::count(values, "Loaded"), 2);
  game.Run("click CloseDebugger\nwait 0.1");
  EXPECT_FALSE(game.GetHost().IsOpen());
}

TEST(DebugMenuTreeTest, EntriesOfOnePathShareANodeAndTheLaterOneRuns) {
  std::vector<std::string> ran;
  const auto entry = [&](std::string path, std::string name) {
    // The name is copied into the callback, because the parameter is gone by the time the entry
    // runs.
    return GameMenuCheatItem{std::move(path), [&ran, name] { ran.push_back(name); }};
  };
  // Paths are split at the slash, so four entries make two nodes at the top, "Menu" and "Top". The
  // second "Menu/Test" reuses the first one's node and place but replaces its method, so running
  // it records "second".
  std::vector<OneItem> top =
      BuildMenuTree({entry("Menu/Test", "first"), entry("Menu/Other", "other"),
                     entry("Menu/Test", "second"), entry("Top", "top")});
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[1].Name, "Top");
  const std::vector<OneItem>& menu = top[0].Parents;
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].Name, "Test");
  menu[0].Method();
  top[1].Method();
  EXPECT_THAT(ran, ElementsAre("second", "top"));
}

}  // namespace
}  // namespace smithereens
