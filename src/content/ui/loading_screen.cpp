/*
 * Builds the two canvases that cover a wait, each on the root it is given. Both builders hand back
 * the one graphic that changes afterwards, the bar's fill or the curtain. The loading view sets
 * its pieces at fixed places of the design, and idle motion keeps the mascot and the toys alive.
 */
#include "content/ui/loading_screen.h"

#include "content/ui/decorations.h"

namespace smithereens {
namespace {

struct Toy {
  const char* picture;
  Vec2 center;
  float size;
  float degrees;
};

constexpr Toy kToys[] = {{"weapons/bat", {170, 760}, 246, -70},
                         {"weapons/tennis-ball", {900, 720}, 200, 0},
                         {"weapons/toy-pistol", {190, 1260}, 224, -15},
                         {"weapons/boxing-gloves", {890, 1190}, 235, -20}};

void AddMascot(UiNode screen) {
  const UiNode shadow = AddImage(screen, "Shadow", UiBox::Around({540, 1462}, 440, 440),
                                 Skins::Flat({Rgb(0x24153F, 0.35f)}, kFullyRound));
  // Flattened about its centre, the circle becomes an ellipse 440 wide and about 75 high.
  shadow.Object().SetLocalScale({1, 0.17f, 1});

  const UiNode mascot = AddImage(screen, "Mascot", {227, 592, 626, 920}, PictureSprite("mascot"));
  // The pivot is 0.04 x 920, about 37, above the lower edge at 1512. This puts it over the shadow,
  // so the pulse swells from the ground and not from the middle.
  mascot.SetPivot({0.5f, 0.04f});
  mascot.Add<IdleMotion>().pulse = 0.012f;
}

void AddToys(UiNode screen) {
  float phase = 0;
  for (const Toy& toy : kToys) {
    const UiNode node = AddImage(screen, "Toy", UiBox::Around(toy.center, toy.size, toy.size),
                                 PictureSprite(toy.picture));
    node.Turn(toy.degrees);
    auto& motion = node.Add<IdleMotion>();
    motion.rock = 8;
    // The sum is kept from toy to toy: 0.3, 0.6, 0.9, 1.2. With equal phases they would rock in
    // step.
    motion.phase = phase += 0.3f;
  }
}

}  // namespace

ImageGraphic& BuildLoadingView(SceneObject& root) {
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
  AddBackdrop(screen);
  AddRays(screen, {540, 1000});
  AddLogo(screen, {540, 340});
  AddMascot(screen);
  AddToys(screen);
  AddText(screen, "Caption", {140, 1580, 800, 80}, "LOADING...", LightText(56));

  const auto fill = AddBar(screen, "Progress", {140, 1684, 800, 72}, Palette::kGold);
  fill->fillAmount = 0;
  return *fill;
}

ImageGraphic& BuildCurtainView(SceneObject& root) {
  const auto curtain = AddBackdrop(SetUpCanvas(root, CanvasOrder::Curtain));
  curtain->SetAlpha(0);
  // Raising the alpha alone will not show it; it must be enabled too.
  curtain->SetEnabled(false);
  return *curtain;
}

}  // namespace smithereens
