/*
 * Builds the prize wheel window in two forms, one with a plain spin button and one with an
 * advertisement button. BuildRoulette lays out both: it creates the wheel, the spin effect, the
 * spin button, the result display and the collect and close buttons, and stores each in the
 * RouletteWindow that the caller has put on the root. The wheel is drawn from computed figures,
 * with one wedge, one light and one prize for each sector. Layers depend on the order of creation,
 * so the result comes after the wheel and the close button last.
 */
#include "content/effects/particle_meshes.h"
#include "content/screens/shop/shop_screens.h"
#include "engine/geometry/curves.h"
#include "engine/particles/particle_system.h"
#include "screens/roulette/roulette_buttons.h"
#include "screens/roulette/roulette_windows.h"
#include "screens/roulette/wheel/roulette_result.h"
#include "screens/roulette/wheel/roulette_spin.h"

namespace smithereens {
namespace {

constexpr Vec2 kCenter{540, 930};
constexpr float kRimRadius = 490;
constexpr float kSectorRadius = 430;
constexpr float kPictureDistance = 295;
constexpr float kSectorAngle = 360.f / RouletteConfig::kSectorCount;
// Used in turn by sector index, so neighbours differ all the way round only when the sector count
// is even. With an odd count the last and the first would both take colour 0.
constexpr Color kSectorColors[] = {Rgb(0x7C5CF0), Rgb(0x3D9DF5)};
constexpr Color kLit = Rgb(0xFFF3B0);

UiBox DiscBox(Vec2 center, float radius) { return UiBox::Around(center, 2 * radius, 2 * radius); }

// In the design, where y is down. Clockwise from the top.
Vec2 PointOnWheel(float degrees, float distance) {
  // PointOnCircle has y up, so y is flipped before the centre is added. At 0 degrees and a
  // distance of 295 the point is (540, 635), straight above the centre.
  return kCenter + PointOnCircle(degrees, distance) * Vec2(1, -1);
}

// The sector around that angle, with its edges moved `inset` inwards.
Figure Wedge(float degrees, Color fill, float inset = 0) {
  // The points are relative to the wheel's centre with y up, unlike the design boxes, and need no
  // kCenter. A negative inset makes the wedge larger than its sector.
  const float radius = kSectorRadius - inset;
  // A corner on the arc must lie `inset` away from the straight edge, which takes asin(inset /
  // radius) off the half angle. With eight sectors and an inset of 13 the radius is 417 and the
  // half angle drops from 22.5 to about 20.7 degrees.
  const float half = kSectorAngle / 2 - glm::degrees(std::asin(inset / radius));
  // The tip slides along the middle line until it is `inset` away from both edges: 13 /
  // sin(22.5°), about 34 units from the centre, with eight sectors.
  std::vector points{PointOnCircle(degrees, inset / std::sin(glm::radians(kSectorAngle / 2)))};
  for (int step = -5; step <= 5; ++step) {
    points.push_back(PointOnCircle(degrees + half * static_cast<float>(step) / 5, radius));
  }
  return {points, PointOnCircle(degrees, radius / 2), {fill}, Skins::kOutline, Palette::kInk};
}

Figures LitWedge(float degrees) {
  // The accent wedge reaches 13 beyond the sector and the pale one stays 13 within it, so a band
  // of accent 26 wide frames the light. The larger wedge has to come first, or it would cover the
  // other.
  return MakeFigures({Wedge(degrees, Palette::kAccent, -13), Wedge(degrees, kLit, 13)});
}

void AddRim(UiNode wheel) {
  constexpr int kBulbs = 16;
  constexpr float kLip = 14;
  PanelStyle rim = Skins::Outlined(Palette::kGold.face);
  // This comes to 490 - 430 + 14 = 74, more than the 60 between the sectors and the rim's edge, so
  // the frame runs on beneath the wedges and leaves no gap.
  rim.frame = kRimRadius - kSectorRadius + kLip;
  PanelStyle lip = rim;
  lip.face = {Palette::kGold.lip};
  // The same ring in a darker role, set 14 lower and drawn before the rim, so that it shows as the
  // rim's thickness.
  AddImage(wheel, "Lip", DiscBox(kCenter + Vec2(0, kLip), kRimRadius + 3), lip);
  AddImage(wheel, "Rim", DiscBox(kCenter, kRimRadius + 3), rim);
  for (int bulb = 0; bulb < kBulbs; ++bulb) {
    // Sixteen bulbs stand 22.5 degrees apart at radius 460, midway between sector edge and rim
    // edge.
    const Vec2 center = PointOnWheel(360.f * bulb / kBulbs, (kRimRadius + kSectorRadius) / 2);
    AddImage(wheel, "Bulb", DiscBox(center, 16), Skins::Outlined({kWhite}, kFullyRound, 5));
  }
}

void AddHub(UiNode wheel) {
  const UiNode hub =
      AddImage(wheel, "Hub", DiscBox(kCenter, 95), Skins::Outlined(Palette::kTray.face));
  const Figure star{StarOutline(5, 62, 28), {}, {Palette::kAccent}, Skins::kOutline, Palette::kInk};
  AddImage(hub, "Star", DiscBox(kCenter, 62), MakeFigures({star}));
}

// The parts of one sector go to three separate layers. A lit wedge is larger than its sector, so
// it must lie over all the plain wedges, its neighbours' included, yet under the prizes.
RouletteSector& AddSector(UiNode wedges, UiNode lights, UiNode prizes, int index) {
  const float degrees = kSectorAngle * static_cast<float>(index);
  const UiNode place = prizes.Child("Sector", DiscBox(PointOnWheel(degrees, kPictureDistance), 90));
  auto& view = place.Add<RouletteSectorView>();
  view.usualSprite = MakeFigures({Wedge(degrees, kSectorColors[index % 2])});
  view.selectedSprite = LitWedge(degrees);
  view.background = AddImage(wedges, "Wedge", wedges.Box(), view.usualSprite);
  view.selectionFrame = AddImage(lights, "Light", lights.Box(), view.selectedSprite);
  // The light is present from the start and only its alpha hides it.
  view.selectionFrame->SetAlpha(0);
  view.selectionFade = 0.33f;  // Lasts through the slowest step.

  const auto icon = AddImage(place, "Prize", place.Box());
  view.icon = icon;
  view.iconSize = place.Box().width;
  view.framedIconSize = 140;
  view.framedIconRadius = 22;
  // The ring is a child of the icon and lies 2 units outside it, so its radius of 24 fits the
  // framed icon's 22.
  view.iconFrame =
      AddImage(icon, "Frame", icon.Box().Inset(-2), Skins::Ring({Palette::kInk}, 5, 24));
  view.iconParent = view.scalePart = place;

  auto& sector = place.Add<RouletteSector>();
  sector.view = view;
  return sector;
}

RouletteSectors AddWheel(UiNode screen) {
  const UiNode wheel = screen.Child("Wheel", DiscBox(kCenter, kRimRadius));
  AddRim(wheel);
  const UiNode wedges = wheel.Child("Wedges");
  const UiNode lights = wheel.Child("Lights");
  // The hub goes between the lights and the prizes, to cover the tips where the wedges meet.
  AddHub(wheel);
  const UiNode prizes = wheel.Child("Prizes");

  RouletteSectors sectors;
  for (int index = 0; index < RouletteConfig::kSectorCount; ++index) {
    // Added in index order, so sectors[i] is centred i * kSectorAngle degrees clockwise from the
    // top.
    sectors.push_back(AddSector(wedges, lights, prizes, index));
  }
  return sectors;
}

// Flies outwards from a ring around the wheel's centre, until it is moved.
ParticleSystem& AddGlitter(UiNode parent, std::string name, ParticleMesh mesh,
                           ParticleSettings settings) {
  // Settings come by value, and the fields set here replace whatever the caller put in them.
  // Callers choose only rates, times, radii, speeds, spin and sizes.
  settings.mesh = MeshOf(parent.Object(), mesh);
  settings.local = true;
  settings.direction = kForward;
  settings.spread = {90, 90};
  settings.drag = 2.5f;
  settings.growIn = 0.15f;
  settings.shrinkOut = 0.4f;
  settings.colors = {kWhite, Palette::kAccent, Palette::kGold.face.bottom};
  return parent.Child(std::move(name), DiscBox(kCenter, 0)).Add<ParticleSystem>(settings);
}

RouletteSpin& AddSpin(UiNode screen) {
  const ParticleSettings twinkles{.rate = 24,
                                  .duration = 1,
                                  .loops = true,
                                  .playsOnEnable = true,
                                  .radius = {80, 110},
                                  .lifetime = {0.25f, 0.4f},
                                  .size = {16, 28}};
  auto& spin = screen.Add<RouletteSpin>();
  // The effect is handed over as an object, not as a particle system. It loops and plays on
  // enable, so its object being active is enough to keep it going.
  spin.moveFx = AddGlitter(screen, "Twinkles", ParticleMesh::Twinkle, twinkles).Object();
  return spin;
}

RouletteResult& AddResult(UiNode screen) {
  const ParticleSettings stars{.burst = 16,
                               .rate = 14,
                               .duration = 1.8f,
                               .radius = {70, 100},
                               .speed = {250, 600},
                               .lifetime = {0.6f, 1},
                               .spin = {60, 240},
                               .size = {14, 28}};
  const ParticleSettings shine{.burst = 36,
                               .radius = {330, 360},
                               .speed = {250, 800},
                               .lifetime = {0.8f, 1.4f},
                               .spin = {60, 240},
                               .size = {16, 34}};

  auto& result = screen.Add<RouletteResult>();
  // Belongs to the screen and not to the result group below, so it can be seen while that group is
  // hidden.
  result.sectorSelectionFx = AddGlitter(screen, "Stars", ParticleMesh::Star, stars);

  const auto background = AddGroup(screen, "Result");
  // The dimmer spans the window, and without this the group would catch the touches meant for what
  // lies beneath it.
  background->blocksRaycasts = false;
  AddDimmer(background);
  AddRays(background, kCenter + Vec2(0, 30));
  result.background = background;
  result.itemSelectionFx = AddGlitter(background, "Shine", ParticleMesh::Star, shine);
  AddSparkles(background, kCenter + Vec2(0, 30));
  const UiBox picture = AddMedallion(background, kCenter + Vec2(0, 30)).Box();

  // An empty node with the medallion's box. Like the header and the name it hangs on the screen,
  // so the alpha of the result group doesn't reach it.
  result.center = screen.Child("Center", picture);
  result.resultIconSize = 2.7f;
  result.header = AddText(screen, "Header", {60, 274, 960, 96}, "", LightText(72));
  result.name = AddText(screen, "Name", {60, 372, 960, 160}, "", AccentText(128));
  return result;
}

// T needs a `group` field. The CanvasGroup goes on the button's own object, so the managed button
// can fade itself as a whole.
template <class T>
T& Manage(const UiButton& button) {
  auto& managed = button.Add<T>();
  managed.group = button.Add<CanvasGroup>();
  return managed;
}

void BuildRoulette(SceneObject& root, RouletteWindow& window, bool costsAdvertisement) {
  const auto screen = AddGroup(SetUpCanvas(root, CanvasOrder::Window), "Roulette");
  window.windowGroup = screen;
  AddBackdrop(screen);
  AddRays(screen, kCenter);
  const auto title = AddText(screen, "Title", {60, 240, 960, 128}, "PRIZE WHEEL", AccentText(96));
  window.sectors = AddWheel(screen);
  window.spin = AddSpin(screen);
  window.spinButton = Manage<SpinRouletteButton>(
      costsAdvertisement
          ? AddAdButton(screen, "Spin", kMainButtonBox, "SPIN")
          : AddWideButton(screen, "Spin", kMainButtonBox, Palette::kConfirm, "SPIN"));

  window.result = AddResult(screen);
  window.result->title = title;
  // Collect has the same box as Spin, so the two take turns in one place. The result gets the
  // group around the button, the window the button itself.
  const auto collect = AddGroup(screen, "Collecting");
  window.result->getButton = collect;
  window.getButton = Manage<GetRouletteButton>(
      AddWideButton(collect, "Collect", kMainButtonBox, Palette::kConfirm, "COLLECT"));
  window.closeButton = Manage<CloseRouletteButton>(AddCloseButton(AddSafeArea(screen), "Close"));
}

}  // namespace

// Differs from the advertisement window only in its name, its component and the look of the spin
// button.
void BuildRouletteFreeWindow(SceneObject& root) {
  root.SetName("RouletteFreeWindow");
  BuildRoulette(root, root.Add<RouletteFreeWindow>(), false);
}

void BuildRouletteAdsWindow(SceneObject& root) {
  root.SetName("RouletteAdsWindow");
  BuildRoulette(root, root.Add<RouletteAdsWindow>(), true);
}

}  // namespace smithereens
