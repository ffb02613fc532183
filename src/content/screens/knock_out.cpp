/*
 * Builds the window that celebrates a knock-out: a stamp with confetti behind it, the coins won, a
 * button to double them and one to collect. The view receives two sibling groups, the background
 * with the stamp and the elements with the reward and buttons, so each can appear in its own time.
 * Texts for amounts are created empty. The buttons go to the window, while the texts and effects
 * go to the view.
 */
#include "content/screens/hud.h"
#include "engine/geometry/curves.h"
#include "engine/geometry/drawing.h"
#include "engine/particles/particle_system.h"
#include "progression/knock_out/ko_window.h"
#include "progression/knock_out/ko_window_view.h"

namespace smithereens {
namespace {

constexpr Vec2 kStampCenter{540, 600};

// Flattens a star of 14 points to an oval. An outer radius of 470 becomes 940 wide and 752 high,
// which fits the stamp's mount of 940 by 760.
Figure Burst(float outerRadius, float innerRadius, Gradient fill) {
  std::vector<Vec2> points = StarOutline(14, outerRadius, innerRadius);
  for (Vec2& point : points) point.y *= 0.8f;
  return {.points = points, .fill = fill, .outline = 10, .outlineColor = Palette::kInk};
}

UiPart<ImageGraphic> AddStamp(UiNode parent) {
  // The mount carries the tilt and the idle motion, and the stamp within it is what the caller
  // gets. An animation of the stamp's own transform therefore does not compete with the idle
  // motion.
  const UiNode mount = parent.Child("StampMount", UiBox::Around(kStampCenter, 940, 760));
  mount.Turn(-7);
  auto& motion = mount.Add<IdleMotion>();
  motion.rock = 2;
  motion.pulse = 0.02f;

  const auto stamp = AddImage(
      mount, "Stamp", mount.Box().Inset(0),
      MakeFigures({Burst(470, 360, Palette::kGold.face), Burst(405, 315, Palette::kAlert.face)}));
  AddText(stamp, "Knock", UiBox::Around({540, 510}, 640, 190), "KNOCK", LightText(150));
  AddText(stamp, "Out", UiBox::Around({540, 690}, 640, 240), "OUT!", AccentText(200));
  return stamp;
}

ParticleSystem& AddConfetti(UiNode parent) {
  // Built on the first call and shared by later ones, as the shape never changes.
  static const SharedMesh kSlip = Quad({2, 1.2f}).Share();
  const ParticleSettings confetti{
      .mesh = kSlip,
      .burst = 60,
      .rate = 16,
      .duration = 1,
      .loops = true,
      .local = true,
      .radius = {200, 340},
      .direction = kForward,
      .spread = {90, 90},
      .speed = {300, 900},
      .lifetime = {1.2f, 2},
      .gravity = 320,
      .drag = 2.2f,
      .spin = {120, 420},
      .size = {11, 19},
      .shrinkOut = 0.25f,
      .colors = {Palette::kAccent, Palette::kGold.face.bottom, kWhite, Rgb(0xFFF3B0)},
  };
  // The emitter sits on the stamp's centre. The slips start 200 to 340 away from it, still behind
  // the stamp, and fly out from under its rim.
  return parent.Child("Confetti", UiBox::Around(kStampCenter, 0, 0)).Add<ParticleSystem>(confetti);
}

UiPart<TextGraphic> AddReward(UiNode parent) {
  constexpr UiBox kBox{308, 1078, 464, 164};
  // The inset of 24 leaves a row 116 high, exactly the size of the coin. Only the text is
  // returned, because the pill and the coin never change.
  const UiRow row(AddImage(parent, "Reward", kBox, Skins::Flat({Palette::kInk}, kFullyRound)),
                  "Row", kBox.Inset(24), 28);
  row.Icon("coin", 116);
  return row.Text("", AccentText(128));
}

// Fills the view's text for the doubled amount itself and returns the button's component for the
// window, so the view must exist before the call. The fixed "x2 " is a separate text, so updating
// the amount cannot overwrite it.
KOX2Button& AddDoubleButton(UiNode parent, KOWindowView& view) {
  const UiButton button = AddButton(parent, "Double", {180, 1360, 720, 188},
                                    Skins::WideButton(Palette::kAdvertisement));
  const UiRow row(button.content, "Row", button.content.Box().Inset(30), 28);
  row.Icon("ad", 104);
  row.Text("x2 ", LightText(88));
  row.Icon("coin", 80);
  view.x2Text = row.Text("", AccentText(88));

  auto& x2 = button.Add<KOX2Button>();
  // A group of its own lets the button fade apart from the other elements.
  x2.group = button.Add<CanvasGroup>();
  return x2;
}

}  // namespace

void BuildKOWindow(SceneObject& root) {
  root.SetName("KOWindow");
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
  auto& window = root.Add<KOWindow>();
  auto& view = root.Add<KOWindowView>();
  window.view = view;

  const auto background = AddGroup(screen, "Background");
  AddDimmer(background);
  AddRays(background, kStampCenter);
  view.windowGroup = background;
  // The confetti is added before the stamp so that it stays behind it.
  view.koFx = AddConfetti(background);
  view.ko = AddStamp(background);

  const auto elements = AddGroup(screen, "Elements");
  view.elementsGroup = elements;
  view.reward = AddReward(elements);
  window.x2Button = AddDoubleButton(elements, view);
  window.closeButton =
      AddWideButton(elements, "Collect", {260, 1600, 560, 164}, Palette::kConfirm, "COLLECT");
}

}  // namespace smithereens
