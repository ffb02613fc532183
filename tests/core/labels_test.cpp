/*
 * Wires text and image parts into the label widgets by hand and checks the text that the widgets
 * then show.
 */
#include "core/widgets/labels.h"

#include "core/profile/user_profile.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/rewards/reward_config.h"
#include "support/game_test.h"

namespace smithereens {
namespace {

class LabelsTest : public GameTest {
 protected:
  // Gives each part a scene object of its own with a RectTransform, added before the part itself.
  template <class T>
  T& Make() {
    SceneObject& object = game.GetWorld().CreateObject("Label");
    object.Add<RectTransform>();
    return object.Add<T>();
  }
};

TEST_F(LabelsTest, TheWalletIsShownInWholeCoinsUntilTheWidgetIsDisabled) {
  game.Launch();
  auto& profile = game.Get<UserProfile>();
  auto& widget = Make<CurrencyWidget>();
  widget.label = Make<TextGraphic>();
  widget.SetUserProfile(profile);
  EXPECT_EQ(widget.label->Text(), "0");
  // The fraction is cut, so 7.9 shows as 7. Taking 100 is more than the wallet holds and changes
  // nothing, and 3e9 on top of 7.9 shows whole, past the range of 32 bits.
  for (const auto& [gain, shown] : {std::pair{7.9, "7"}, {-100, "7"}, {3e9, "3000000007"}}) {
    profile.TryUpdateWallet("Coins", gain);
    EXPECT_EQ(widget.label->Text(), shown);
  }
  widget.SetEnabled(false);
  profile.ResetWallet("Coins");
  // The wallet was emptied after the widget was disabled, so a 0 here would mean that it still
  // listens.
  EXPECT_NE(widget.label->Text(), "0");
}

TEST_F(LabelsTest, ARewardAndADoubleTextFillAllTheirParts) {
  auto& reward = Make<RewardWidget>();
  reward.icon = Make<ImageGraphic>();
  reward.label = Make<TextGraphic>();
  reward.Draw({.amount = 25});
  EXPECT_EQ(reward.label->Text(), "+25");

  auto& text = Make<DoubleText>();
  text.top = Make<TextGraphic>();
  text.bottom = Make<TextGraphic>();
  text.SetText("Ouch");
  EXPECT_EQ(text.top->Text(), "Ouch");
  EXPECT_EQ(text.bottom->Text(), "Ouch");
}

}  // namespace
}  // namespace smithereens
