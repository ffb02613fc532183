/*
 * Models three small animals and assembles the objects that walk about with them. AddWalker puts
 * sensor, navigation and behaviour on an outer object, and AddModel hangs the visible body and
 * feet below it, moved by looping sine tracks. Body and feet share one cadence and start together,
 * which keeps the gait in step. AddCrowdPoint makes its point from the same sensor as a walker.
 */
#include "content/locations/walkers.h"

#include <cmath>

#include "content/locations/props.h"
#include "content/locations/stage.h"
#include "core/helpers/layers.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "progression/characters/crowd.h"

// The models face +Z and are about half a unit tall.
namespace smithereens {
namespace {

using namespace Toybox;

// Two bright eyes on a round head about the origin.
Shape Eyes(float headRadius) {
  // The pupil reaches 0.038 forward and the white 0.03, so it stands out by 0.008. One eye is
  // turned to the side and Paired adds its mirror image.
  const Shape eye{Ellipsoid({0.05f, 0.058f, 0.03f}, 8).Painted(0xFFFFFF),
                  Ellipsoid({0.032f, 0.04f, 0.02f}, 6).At(0, 0, 0.018f).Painted(Glossy(kInk))};
  return eye.At(0, 0, headRadius - 0.012f).Turned(-16, 34, 0).Paired();
}

Shape Hedgehog() {
  Shape coat = Ball(0.23f, 10).Painted(0x7A4630);
  for (int i = 0; i < 40; ++i) {
    // Spines follow a spiral from z = 0.5 back to -0.94, each 137.5 degrees on from the last,
    // which spreads them without visible rows. The part before 0.5 stays bare for the head. The
    // value must stay within -1 and 1, or the square root below fails.
    const float along = 0.5f - i / 27.f;
    const Vec3 out(OnCircle(i * 137.5f) * std::sqrt(1 - along * along), along);
    // No spines on the belly.
    if (out.y < -0.35f) continue;
    const Shape spine = Cone(0.065f, 0.17f, 0, 4).Graded(0x7A4630, 0xD09860);
    // Tilted backwards, with their bases at 0.19, inside the coat's radius of 0.23.
    coat += spine.Pointed(out - kForward * 0.5f).At(out * 0.19f);
  }
  const Shape head{
      Ball(0.16f, 10).Painted(0xFFDCAC),
      Cone(0.1f, 0.15f, 0.025f, 8).Pointed(kForward).At(0, -0.04f, 0.1f).Painted(0xFFDCAC),
      Ball(0.038f, 6).At(0, -0.035f, 0.26f).Painted(Glossy(kInk)), Eyes(0.16f)};
  return {coat.At(0, 0.27f, -0.04f), head.At(0, 0.25f, 0.15f),
          Ball(0.09f, 8).At(0, 0.63f, -0.05f).Painted(Glossy(kRed)),
          Ellipsoid({0.05f, 0.012f, 0.025f}, 5).At(0.04f, 0.73f, -0.05f).Painted(kGreen)};
}

Shape Duckling() {
  constexpr std::uint32_t kDown = 0xFFDC3C;
  const Shape head{Ball(0.17f, 12).Painted(kDown), Eyes(0.17f),
                   Ellipsoid({0.085f, 0.032f, 0.09f}, 8).At(0, -0.045f, 0.17f).Painted(0xFF8A1F),
                   Cone(0.035f, 0.1f, 0, 5).Turned(-25, 0, 0).At(0, 0.15f).Painted(kDown)};
  return {Ellipsoid({0.19f, 0.17f, 0.23f}, 10).At(0, 0.24f).Painted(kDown),
          Cone(0.1f, 0.18f, 0, 6).Pointed({0, 1, -1.2f}).At(0, 0.28f, -0.16f).Painted(kDown),
          Ellipsoid({0.04f, 0.09f, 0.13f}, 7).At(0.18f, 0.26f, -0.02f).Paired().Painted(0xFFBC28),
          head.At(0, 0.51f, 0.1f)};
}

Shape Ladybird() {
  constexpr std::uint32_t kBlackShell = 0x3A2C50;
  Shape shell = Dome(0.27f, 12).Painted(Glossy(kRed));
  for (const Vec2& turn : {Vec2(-58, 70), Vec2(-22, 78), Vec2(-30, 138)}) {
    // A flattened dome with its centre at 0.258 rises by 0.0155 to 0.2735, barely above the
    // shell's 0.27, while its rim sinks in. Three turns, each mirrored, give six spots.
    const Shape spot = Dome(0.062f, 7).Scaled(1, 0.25f, 1).Pointed(kForward).At(0, 0, 0.258f);
    shell += spot.Turned(turn.x, turn.y, 0).Paired().Painted(kBlackShell);
  }
  const Shape feeler{Rod({0.04f, 0.1f, 0}, {0.1f, 0.28f, 0.05f}, 0.01f, 4).Painted(kBlackShell),
                     Ball(0.035f, 6).At(0.1f, 0.28f, 0.05f).Painted(kYellow)};
  const Shape head{Ball(0.15f, 10).Painted(kBlackShell), Eyes(0.15f), feeler.Paired()};
  return {shell.At(0, 0.14f, -0.05f), head.At(0, 0.24f, 0.23f),
          Ellipsoid({0.23f, 0.08f, 0.24f}, 8).At(0, 0.14f, -0.05f).Painted(kBlackShell)};
}

Shape Foot() {
  // Stands on the ground at its origin. The leg ends at 0.2, hidden inside the body.
  return Shape{Ellipsoid({0.06f, 0.035f, 0.09f}, 6).At(0, 0.03f, 0.03f),
               Rod({0, 0.03f, 0}, {0, 0.2f, 0}, 0.025f, 5)}
      .Painted(0xFF8A3C);
}

// The name is also the one the body's model is kept under for the run, so two kinds must not share
// it.
struct WalkerDescription {
  const char* name;
  Shape (*body)();
  float speed;
  float cadence;  // Radians of its stride in a second; whole, so that it loops.
  float waddle;   // Degrees to each side.
};

// Indexed by Walker.
constexpr WalkerDescription kWalkers[] = {{"Hedgehog", Hedgehog, 0.55f, 11, 5},
                                          {"Duckling", Duckling, 0.75f, 13, 12},
                                          {"Ladybird", Ladybird, 0.65f, 17, 4}};

void AddFoot(SceneObject& model, float side, float cadence) {
  // Captured by value, as the track runs on after this call. While side * cos is positive the foot
  // is in the air and its z rises from -0.08 to 0.08; then it slides back along the ground. The
  // other side does the opposite, so one foot is always down.
  const auto step = [=](float time) {
    return Vec3(0, 0.06f * std::max(side * std::cos(cadence * time), 0.f),
                0.08f * side * std::sin(cadence * time));
  };
  AddIdleMotion(AddProp(model, "Foot", Foot, {side * 0.09f, 0, 0}).Object(),
                {{"", Channel::Position, step}});
}

void AddModel(SceneObject& walker, const WalkerDescription& kind) {
  SceneObject& model = walker.AddChild("Model");
  // Scales the model alone; the sensor on the walker keeps its radius.
  model.SetLocalScale(Vec3(1.1f));
  model.Add<CrowdmanAnimator>();
  auto& shadow = model.Add<BlobShadow>();
  shadow.center = {0, 0.15f, 0};
  shadow.size = {0.55f, 0.3f, 0.65f};

  // The body is highest, and leans furthest, when a foot is at its highest, and sinks when both
  // are down.
  const auto bob = [kind](float time) {
    return kUp * 0.04f * std::abs(std::cos(kind.cadence * time));
  };
  const auto waddle = [kind](float time) {
    return kForward * kind.waddle * std::cos(kind.cadence * time);
  };
  AddIdleMotion(AddProp(model, kind.name, kind.body).Object(),
                {{"", Channel::Position, bob}, {"", Channel::Rotation, waddle}});
  // Feet hang from the model rather than the body, or they would bob and waddle with it.
  for (const float side : {-1, 1}) AddFoot(model, side, kind.cadence);
}

SceneObject& AddSensor(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& object = parent.AddChild(std::move(name), position);
  object.SetLayer(LayerUtility::Crowd());
  // Walkers and crowd points have equal spheres, which overlap once their centres are less than
  // 0.24 apart.
  object.Add<Rigidbody>().SetKinematic(true);
  auto& trigger = object.Add<SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = 0.12f;
  return object;
}

}  // namespace

void AddWalker(NavMeshSurface& surface, Walker kind, Vec3 position) {
  const WalkerDescription& description = kWalkers[static_cast<std::size_t>(kind)];
  SceneObject& walker = AddSensor(surface.Object(), "Walker", position);
  // Turns the model, which faces +Z, towards the camera at the start.
  walker.SetLocalRotation(AngleAxis(180, kUp));
  walker.Add<CrowdmanRoot>();
  AddModel(walker, description);

  auto& agent = walker.Add<NavMeshAgent>();
  agent.surface = surface;
  agent.speed = description.speed;
  walker.Add<NavigationMove>().agent = agent;
  walker.Add<CrowdPointsMap>();
  walker.Add<CrowdmanMoveBehaviour>().observer = walker.Add<TriggerObserver>();
}

void AddCrowdPoint(SceneObject& parent, Vec3 position) {
  AddSensor(parent, "CrowdPoint", position).Add<CrowdPoint>();
}

}  // namespace smithereens
