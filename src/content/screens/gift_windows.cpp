/*
 * Builds three prize windows and the coin reward out of parts from the UI kit. Each window builder
 * sets up a canvas on the root it is given, adds the logic and view components there, then creates
 * the pictures, texts and buttons and stores them in those components' fields. Names and pictures
 * that depend on the prize start out empty. Whatever hangs under the dimmed page fades with it,
 * because the page's canvas group is what the view receives. The coin reward carries a builder
 * function instead of a finished object, so a flying coin comes into being when that function is
 * called.
 */
#include "content/screens/gift_windows.h"

#include "content/ui/kit.h"
#include "progression/gift/location_plus_character_mediator.h"
#include "progression/gift/location_plus_character_window.h"
#include "progression/hero_trial/character_window.h"
#include "progression/locations/location_window.h"
#include "progression/rewards/reward_config.h"

namespace smithereens {
namespace {

// Shared by the character and location windows, so that rays, sparkles and the prize stay
// concentric. The gift window shows two prizes and has centres of its own.
constexpr Vec2 kPrizeCenter{540, 930};

// A location's picture in a gold frame. Gives the empty picture.
UiPart<ImageGraphic> AddPostcard(UiNode parent, UiBox box) {
  const UiNode frame =
      AddImage(parent, "Postcard", box, Skins::Outlined(Palette::kGold.face, 64, 8));
  AddImage(frame, "Edge", box.Inset(30), Skins::Flat({Palette::kInk}, 40));
  const auto picture = AddImage(frame, "Picture", box.Inset(36));
  picture->fit = PictureFit::Cover;
  picture->cornerRadius = 34;
  return picture;
}

// Works only while the picture is a direct child of the object that carries its background, as
// AddPostcard makes it. A node put between the two would make this look at the wrong object.
Ref<ImageGraphic> ImageBehind(UiNode picture) {
  return picture.Object().Parent()->Get<ImageGraphic>();
}

// Puts a round portrait and a postcard on the same centre, one for each kind of prize, and hides
// neither. MultiplePreview gets both halves. The postcard scales with the radius: 320 gives 768 by
// 608, wider than the node's own 640.
UiPart<MultiplePreview> AddPreview(UiNode parent, std::string name, Vec2 center, float radius) {
  const UiNode node = parent.Child(std::move(name), UiBox::Around(center, 2 * radius, 2 * radius));
  auto& character = node.Add<CharacterPreview>();
  const auto portrait = AddMedallion(node, center, radius);
  character.characterIcon = portrait;
  character.background = ImageBehind(portrait);

  auto& location = node.Add<LocationPreview>();
  const auto view = AddPostcard(node, UiBox::Around(center, 2.4f * radius, 1.9f * radius));
  location.locationIcon = view;
  location.frame = ImageBehind(view);

  auto& preview = node.Add<MultiplePreview>();
  preview.characterPreview = character;
  preview.locationPreview = location;
  return {node, preview};
}

// Dims the game behind a window that fades as a whole.
UiPart<CanvasGroup> AddDimmedPage(UiNode screen) {
  const auto page = AddGroup(screen, "Page");
  AddDimmer(page);
  return page;
}

// A root of its own, 96 by 96, that the icon fills. It is handed over as a template in CoinReward,
// so its signature has to match what RewardConfig expects.
void BuildFlyingCoin(SceneObject& root) {
  root.SetName("FlyingCoin");
  const UiNode coin = UiNode::Root(root, 96, 96);
  auto& motion = AddIcon(coin, "coin", coin.Box()).Add<IdleMotion>();
  motion.rock = 20;
  motion.period = 0.5f;
}

}  // namespace

void BuildGiftWindow(SceneObject& root) {
  constexpr Vec2 kMainCenter{540, 880};
  constexpr Vec2 kSecondaryCenter{790, 1210};
  constexpr Vec2 kGiftCenter{540, 1420};

  root.SetName("LocationPlusCharacterWindow");
  const auto screen = SetUpCanvas(root, CanvasOrder::Window);
  auto& window = root.Add<LocationPlusCharacterWindow>();
  auto& mediator = root.Add<LocationPlusCharacterMediator>();
  auto& view = root.Add<LocationPlusCharacterView>();
  // The window reaches the mediator and the mediator reaches the view. The previews made below go
  // to both the mediator and the view, so the two work on the same objects.
  window.mediator = mediator;
  mediator.view = view;

  const auto page = AddDimmedPage(screen);
  view.canvas = screen;
  view.canvasGroup = page;
  view.shine = AddRays(page, kMainCenter);
  AddSparkles(page, kMainCenter).Object().SetLocalScale(Vec3(1.2f));
  window.promoText = AddText(page, "Title", {60, 170, 960, 260}, "", AccentText(96));

  const UiNode gift = AddIcon(page, "gift", UiBox::Around(kGiftCenter, 200, 200));
  gift.Add<IdleMotion>().rock = 6;
  view.start = gift;
  // The end points have no size and serve as positions only. They use the same constants as the
  // previews below, so moving a centre moves the prize and its end point together.
  view.mainPartEnd = page.Child("MainPartEnd", UiBox::Around(kMainCenter, 0, 0));
  view.secondaryPartEnd = page.Child("SecondaryPartEnd", UiBox::Around(kSecondaryCenter, 0, 0));

  // The two circles overlap: their centres lie about 414 apart, while the radii add up to 510.
  const auto main = AddPreview(page, "MainPart", kMainCenter, 320);
  const auto secondary = AddPreview(page, "SecondaryPart", kSecondaryCenter, 190);
  view.mainPart = main;
  view.secondaryPart = secondary;
  mediator.mainPart = main;
  mediator.secondaryPart = secondary;

  window.getButton = AddWideButton(page, "Collect", kMainButtonBox, Palette::kConfirm, "COLLECT")
                         .Add<LocationPlusCharacterGetButton>();
}

void BuildCharacterWindow(SceneObject& root) {
  root.SetName("CharacterWindow");
  const auto page = AddDimmedPage(SetUpCanvas(root, CanvasOrder::Window));
  auto& window = root.Add<CharacterWindow>();
  auto& view = root.Add<CharacterWindowView>();
  window.view = view;
  view.windowGroup = page;

  AddRays(page, kPrizeCenter);
  AddSparkles(page, kPrizeCenter);
  AddText(page, "Title", {90, 270, 900, 100}, "KEEP THIS HERO?", LightText(72));
  view.characterName = AddText(page, "Name", {90, 370, 900, 160}, "", AccentText(128));
  view.picture = AddMedallion(page, kPrizeCenter);
  // An empty node on the portrait's centre, which gives the view a place for a model.
  view.characterModelPlace = page.Child("ModelPlace", UiBox::Around(kPrizeCenter, 0, 0));

  // The two ways out of the window are separate fields: the advertisement button keeps the hero
  // and the close button skips. Only the close button sits in the safe area, since it belongs at
  // the screen's edge.
  window.get = AddAdButton(page, "Keep", {180, 1480, 720, 188}, "KEEP IT FREE");
  window.skip = AddCloseButton(AddSafeArea(page), "Close");
}

void BuildLocationWindow(SceneObject& root) {
  constexpr int kStripes = 10;
  constexpr float kStripeHeight = 2600.f / kStripes;  // Enough for the tallest screen.

  root.SetName("LocationWindow");
  const auto page = AddDimmedPage(SetUpCanvas(root, CanvasOrder::Window));
  auto& view = root.Add<LocationWindowView>();
  root.Add<LocationWindow>().view = view;
  view.windowGroup = page;

  const UiNode stripes = page.Child("Stripes");
  // The stripes are 2000 wide on a layout 1080 wide, so their tilted ends stay beyond the sides.
  stripes.Turn(-8);
  for (int i = 0; i < kStripes; ++i) {
    // Runs from the bottom up around the middle of the layout, since y grows downwards in boxes.
    // With a height of 260, stripe 0 is centred at 960 + 4.5 * 260 = 2130 and stripe 9 at -210.
    const Vec2 center(540, 960 + ((kStripes - 1) / 2.f - i) * kStripeHeight);
    // The share goes from 0 to 0.9, so the last stripe stops just short of the tray colour. The
    // factor 1.f keeps the division from being done in integers.
    const Color color =
        Lerp(Palette::kBackdrop.bottom, Palette::kTray.face.top, 1.f * i / kStripes);
    // Each stripe is 4 higher than the step between centres, so neighbours overlap and no seam
    // shows. The view receives them in order from bottom to top.
    view.backgroundItems.push_back(AddImage(
        stripes, "Stripe", UiBox::Around(center, 2000, kStripeHeight + 4), Skins::Flat({color})));
  }

  AddSparkles(page, kPrizeCenter).Object().SetLocalScale(Vec3(1.2f));
  AddBanner(page, {110, 290, 860, 170}, "NEW LOCATION!");
  view.locationIcon = AddPostcard(page, UiBox::Around(kPrizeCenter, 768, 608));
  view.locationName = AddText(page, "Name", {90, 1330, 900, 160}, "", AccentText(128));
}

// Makes a new immutable config on each call and stores the amount as given, zero or negative
// included.
std::shared_ptr<const RewardConfig> CoinReward(int amount) {
  return std::make_shared<const RewardConfig>(RewardConfig{
      .amount = amount, .icon = IconSprite("coin"), .flyResourceTemplate = BuildFlyingCoin});
}

}  // namespace smithereens
