/*
 * Lets the player draw a line in the air and sends it off as a projectile. BuildSkyPen joins the
 * input, the drawing and the firing on the root, and gives the firing BuildFlyingDrawing as the
 * builder of its ammunition. The pen gets the same line renderer that the drawing writes to.
 * AddInk styles both the line being drawn and the one in flight, so they look alike.
 */
#include "content/effects/effect_layers.h"
#include "content/locations/stage.h"
#include "content/weapons/ranged/ammunition_parts.h"
#include "content/weapons/striker_parts.h"
#include "content/weapons/weapons.h"
#include "core/helpers/layers.h"
#include "engine/geometry/solids.h"
#include "weapons/effects/flourishes.h"
#include "weapons/ranged/ammunition.h"
#include "weapons/ranged/impacts.h"
#include "weapons/special/omnicator.h"
#include "weapons/special/omnicator_ammo.h"
#include "weapons/special/while_hold.h"

namespace smithereens {
namespace {

constexpr Color kSkyBlue = Rgb(0x6FD2FF);
constexpr float kSwell = 1.5f;  // Makes up for the distance that a drawing flies.
constexpr Vec3 kPenRest{0.45f, 1.3f, -4};

// Its nib is at the origin, and it leans as in a right hand.
Shape PenModel() {
  // The final turn is about the origin, so the nib stays there whatever the lean, and the pen's
  // position is the point that draws.
  const Paint gold = Glossy(0xFFD23A);
  return Shape{
      Lathe({{0, 0}, {0.085f, 0.24f}, {0, 0.24f}}, 14).Painted(gold),
      Ball(0.028f).Painted({kSkyBlue, 0, 1}),
      Capsule({0, 0.29f, 0}, {0, 0.88f, 0}, 0.09f, 0.095f, 14).Painted(Glossy(0x8A55F0)),
      Cylinder(0.1f, 0.07f, 0.01f, 14).At(0, 0.6f).Painted(Glossy(0xFFFFFF)),
      Capsule({0, 0.7f, -0.11f}, {0, 0.9f, -0.1f}, 0.02f).Painted(gold),
  }
      .Turned(-15, 0, -35);
}

// The layer is the one thing that differs: the weapon's while drawing, the default one in flight.
LineRenderer& AddInk(SceneObject& parent, int layer) {
  SceneObject& object = parent.AddChild("Ink");
  object.SetLayer(layer);
  auto& line = object.Add<LineRenderer>();
  line.width = 0.085f;
  line.color = kWhite;
  line.outlineWidth = 0.04f;
  line.outlineColor = Rgb(0x2FB4FF);
  line.material.glow = 0.9f;
  return line;
}

ParticleSettings& AddGlitter(SceneObject& parent) {
  // At 45 a second and at most 0.6 seconds each, about 27 glints are alive at once, which fits the
  // capacity of 32.
  return AddLayer(parent, ParticleMesh::Twinkle,
                  {.material = Material::Unlit(),
                   .rate = 45,
                   .duration = 1,
                   .loops = true,
                   .capacity = 32,
                   .speed = {0.2f, 0.8f},
                   .lifetime = {0.3f, 0.6f},
                   .gravity = 1.5f,
                   .size = {0.05f, 0.11f},
                   .shrinkOut = 0.6f,
                   .colors = {kWhite, kSkyBlue, Rgb(0xFFD23A)}});
}

// It swells as it flies, cuts through whatever is in its way, and shrinks away behind.
void AddFlight(OmnicatorAmmo& ammo) {
  SceneObject& root = ammo.Object();
  ammo.move = root.Add<MoveOnDirection>();
  // The body has to be on the root by now; BuildFlyingDrawing calls AddStriker well before this.
  ammo.move->body = root.Get<Rigidbody>();
  ammo.move->speed = 9;
  SceneObject& ink = ammo.viewSetup->renderer->Object();
  ink.SetLocalScale(Vec3(kSwell));
  // The inverse of the swell: 1.5 times 1 / 1.5 is 1, so the ink starts out at the size at which
  // it was drawn.
  ink.Add<PopIn>().fromScale = 1 / kSwell;
  ink.Add<ShrinkAfterDelay>().delay = 0.7f;
  auto& end = root.Add<DestroyAfterDelay>();
  end.target = root;
  // Leaves half a second after the shrinking starts at 0.7. At a speed of 9 the drawing covers
  // 10.8 units in all.
  end.delay = 1.2f;
}

void BuildFlyingDrawing(SceneObject& root) {
  root.SetName("FlyingDrawing");
  AddStriker(root);
  AddHarm(root,
          {.passes = 5,
           .shatters = true,
           .push = 110,
           .rewards = {.coins = 24, .haptic = HapticPresetType::MediumImpact, .cooldown = 0.03f}});
  auto& ammo = root.Add<OmnicatorAmmo>();
  ammo.viewSetup = root.Add<OmnicatorAmmoViewSetup>();
  ammo.viewSetup->root = root;
  ammo.viewSetup->renderer = AddInk(root, LayerUtility::Default());
  // Its points are then relative to the ink object, so the line moves and swells with it instead
  // of staying where it was drawn.
  ammo.viewSetup->renderer->useWorldSpace = false;
  ammo.physicSetup = root.Add<OmnicatorAmmoPhysicSetup>();
  ammo.physicSetup->root = root;
  ammo.physicSetup->colliderParent = root.AddChild("Balls");
  // The same swell as for the ink, so that what hits matches what is seen. A size of 0.2 becomes
  // 0.3.
  ammo.physicSetup->colliderParent->SetLocalScale(Vec3(kSwell));
  ammo.physicSetup->size = 0.2f;
  ammo.physicSetup->skip = 1;
  // Comes after the view setup, since it reaches the ink through its renderer.
  AddFlight(ammo);

  SceneObject& impact = AddImpact(root, root, 0.1f);
  AddRing(impact, 0.8f, kSkyBlue);
  AddStars(impact, ParticleMesh::Twinkle, 8, 0.9f, {kWhite, kSkyBlue, Rgb(0xC9A8FF)});
}

void AddPen(SceneObject& root, LineRenderer& line) {
  SceneObject& pen = root.AddChild("Pen", kPenRest);
  pen.SetLayer(LayerUtility::Weapon());
  pen.Add<OmnicatorPen>().line = line;

  // The popping and bobbing act on this child alone. The pen object itself and the nib beside it
  // stay exactly at the drawing point.
  SceneObject& view = pen.AddChild("View");
  view.Add<PopIn>();
  view.Add<Bobbing>().reach = {0, 0.025f, 0};
  AddShape(view, "SkyPen", PenModel);
  SceneObject& nib = pen.AddChild("Nib");
  AddGlitter(nib);
  // Finds the particle system that AddGlitter has just put below the nib, so the order matters.
  pen.Add<PlayParticleWhileHold>().particle = nib.FindInChildren<ParticleSystem>();
}

}  // namespace

// Whatever is drawn in the air flies at the puppet.
void BuildSkyPen(SceneObject& root) {
  AddWeaponRoot(root, WeaponId::Omnicator, InputTutorialId::Draw);
  auto& input = root.Add<OmnicatorInput>();
  input.distanceFromCamera = 6;
  input.draw = root.Add<WorldDraw>();
  input.draw->renderer = AddInk(root, LayerUtility::Weapon());
  input.fire = root.Add<OmnicatorFire>();
  // The function itself is handed over, not a finished object, so a drawing can be built when it
  // is fired.
  input.fire->ammo = BuildFlyingDrawing;
  input.fire->ammoStart = root.AddChild("AmmoStart");

  auto& direction = root.Add<OmnicatorDirection>();
  // Turns the start of the ammunition rather than the root, so the pen and the ink keep their
  // places.
  direction.target = input.fire->ammoStart;
  direction.defaultRotation = ToEuler(LookRotation(kFocus - kEye));  // Every location's view.
  // Must come last of these steps, as it needs the renderer that was assigned to the drawing
  // above.
  AddPen(root, *input.draw->renderer);
}

}  // namespace smithereens
