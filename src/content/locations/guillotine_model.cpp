/*
 * Builds the guillotine, its animations and the mark where the puppet lies, and hands them to the
 * Guilotine component. The root object holds the animator, whose tracks name the carriage and the
 * blade, so those names have to match. The blade is a child of the carriage and rides with it; the
 * neck mark hangs from the root instead, at the spot the carriage rolls to. FeetMark shifts the
 * puppet along the bench when the character changes, which keeps the neck in the stock.
 */
#include "content/locations/guillotine_model.h"

#include "content/characters/character_model.h"
#include "content/locations/props.h"
#include "content/locations/stage.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/render/mesh_renderer.h"
#include "progression/characters/character_manager.h"
#include "weapons/deadly/guilotine.h"

// The model's origin is on the floor beneath the blade, and its bench runs along +Z.
namespace smithereens {
namespace {

using namespace Toybox;

constexpr std::uint32_t kOak = 0xC07A40;
constexpr std::uint32_t kDarkOak = 0x8E5030;

constexpr Vec3 kParked{1.75f, 0, 2.55f};
constexpr Vec3 kAtWork{0.05f, 0, 0.1f};
constexpr float kHeading = 50;  // Shows both the blade and the puppet's face.
constexpr float kNeckHeight = 0.9f;
constexpr float kBladeHeight = 2.3f;
// Brings the blade's origin down to 0.75. Its edge is then at 0.48 in the middle, below the bottom
// of the stock's hollow at 0.6, so the cut goes right through.
constexpr float kBladeDrop = 1.55f;

Shape Frame() {
  const Shape wheel{Cylinder(0.17f, 0.08f, 0, 12).Painted(kRed),
                    Cylinder(0.06f, 0.11f, 0, 6).Painted(kYellow)};
  const Shape side{Box({0.17f, 2.75f, 0.2f}, 0.03f).At(0.62f, 1.55f).Painted(kOak),
                   Box({0.19f, 0.16f, 1.65f}, 0.03f).At(0.62f, 0.22f, 0.45f).Painted(kDarkOak),
                   Rod({0.62f, 0.25f, 0.75f}, {0.62f, 1.15f, 0.05f}, 0.05f, 4).Painted(kDarkOak),
                   wheel.Pointed(kRight).At(0.72f, 0.17f, -0.2f).Repeated(2, {0, 0, 1.3f}),
                   Disc(0.045f, 8).At(0.62f, 2.92f, -0.155f).Painted(kYellow)};

  // The lower half of a circle, from (-0.3, 0) through (0, -0.3) to (0.3, 0), makes the hollow for
  // the neck; the four corners then close the board around it.
  Outline stock = Arc({0.3f, 0.3f}, 180, 360, 8);
  stock.insert(stock.end(), {{0.55f, 0}, {0.55f, -0.65f}, {-0.55f, -0.65f}, {-0.55f, 0}});
  return {side.Paired(), Box({1.65f, 0.24f, 0.3f}, 0.04f).At(0, 2.92f).Painted(kDarkOak),
          Extrude(stock, 0.1f).At(0, kNeckHeight, -0.1f).Painted(0xE8AC62),
          Box({1.1f, 0.14f, 1.2f}, 0.03f).At(0, 0.37f, 0.68f).Painted(kOak),
          Box({0.85f, 0.12f, 1.05f}, 0.05f).At(0, 0.49f, 0.68f).Painted(kRed)};
}

Shape Blade() {
  const Outline steel{{-0.54f, 0.3f}, {-0.54f, -0.3f}, {0.54f, 0.02f}, {0.54f, 0.3f}};
  // Its upper side repeats the slanted lower side of the steel, so the two meet without a gap.
  const Outline edge{{-0.54f, -0.3f}, {-0.54f, -0.43f}, {0.54f, -0.11f}, {0.54f, 0.02f}};
  return {Extrude(steel, 0.04f).Painted(Glossy(0xA8BCDC)),
          Extrude(edge, 0.03f).Painted(Paint(kWhite, 0.85f, 0.6f)),
          Box({1.08f, 0.2f, 0.14f}, 0.03f).At(0, 0.36f).Painted(kRed),
          Disc(0.035f, 8).At(-0.34f, 0.36f, -0.073f).Repeated(3, {0.34f, 0, 0}).Painted(kYellow)};
}

// Each curve gives the share of its way: the carriage's out, and the blade's down.
AnimationClip Clip(std::string name, float length, Curve<> rolled, Curve<> dropped) {
  // An offset from the parked place, in the root's space: a share of 0.5 gives (-0.85, 0, -1.225).
  // Shares may pass 1 or drop below 0, for overshoot and recoil.
  const auto roll = [rolled](float time) { return (kAtWork - kParked) * rolled(time); };
  const auto drop = [dropped](float time) { return -kUp * kBladeDrop * dropped(time); };
  return {.name = std::move(name),
          .length = length,
          .loops = false,
          .tracks = {{"Guillotine", Channel::Position, roll}, {"Blade", Channel::Position, drop}}};
}

AnimatorController Motions() {
  // It trembles, draws back, and strikes just as the head comes off.
  const Curve<> strike{{0, 0},         {0.1f, 0.02f}, {0.2f, -0.01f}, {0.3f, 0.02f}, {0.7f, -0.05f},
                       {0.82f, 0.25f}, {0.9f, 1},     {1, 0.9f},      {1.1f, 1}};
  // A single key holds the carriage at work for the entire strike.
  const Curve<> out{{0, 1}};
  // After Down, the up trigger plays a clip that raises the blade within 0.5 seconds while the
  // carriage rolls back; the general rule only blends to Parked. Down has no blend, so that the
  // strike keeps its timing.
  return {.clips = {Clip("Parked", 1, {}, {}),
                    Clip("Arrive", 1.4f, {{0, 0}, {0.2f, 0.05f}, {1.1f, 1.02f}, {1.4f, 1}}, {}),
                    Clip("Down", 1.1f, out, strike),
                    Clip("Up", 1.3f, {{0, 1}, {0.2f, 0.95f}, {1.1f, 0.03f}, {1.3f, 0}},
                         {{0, 1}, {0.5f, 0}})},
          .transitions = {{.to = "Arrive", .when = {{"arrive"}}},
                          {.to = "Down", .when = {{"down"}}, .blend = 0},
                          {.from = "Down", .to = "Up", .when = {{"up"}}},
                          {.to = "Parked", .when = {{"up"}}, .blend = 0.6f}}};
}

// Stands where the feet of the current character go when its neck is at the parent.
class FeetMark final : public LateInjectable<> {
 public:
  void Construct(ICharacterManager& characters) { _characters = &characters; }

  void Start() override {
    Listen(_characters->OnApply, [this](CharacterId id) { Fit(id); });
    // OnApply tells of changes from now on, so the current character has to be fitted at once.
    Fit(_characters->Current());
  }

 private:
  void Fit(CharacterId id) {
    // This is down in the space of the turned neck, so it runs along the bench and not towards the
    // floor. A neck height of 1.2 puts the mark at (0, -1.2, 0).
    Object().SetLocalPosition(-kUp * ProportionsOf(GetWorld(), id).NeckHeight());
  }

  ICharacterManager* _characters = nullptr;
};

// The puppet lies on its side, with its neck in the stock and its face to the player.
SceneObject& AddMark(SceneObject& root) {
  const Quat heading = AngleAxis(kHeading, kUp);
  // The same turn and offset that the stock has on the carriage, so the neck is in its hollow once
  // the carriage has arrived.
  SceneObject& neck = root.AddChild("Neck", kAtWork + heading * Vec3(0, kNeckHeight, -0.1f));
  neck.SetLocalRotation(heading * LookRotation({1, 0.5f, 0}, -kForward));
  return neck.AddChild("PuppetPosition").Add<FeetMark>().Object();
}

}  // namespace

void AddGuillotine(SceneObject& level) {
  SceneObject& root = level.AddChild("DeadlyObject");
  SceneObject& carriage = AddProp(root, "Guillotine", Frame, kParked).Object();
  carriage.SetLocalRotation(AngleAxis(kHeading, kUp));
  AddProp(carriage, "Blade", Blade, {0, kBladeHeight, 0});
  auto& shadow = carriage.Add<BlobShadow>();
  shadow.center = {0, 0.2f, 0.45f};
  shadow.size = {2, 0.4f, 2.1f};

  auto& view = root.Add<GuilotineView>();
  view.guilotineAnimator = root.Add<Animator>();
  view.guilotineAnimator->controller = std::make_shared<const AnimatorController>(Motions());

  auto& guillotine = root.Add<Guilotine>();
  guillotine.view = view;
  guillotine.puppetPosition = AddMark(root);
}

}  // namespace smithereens
