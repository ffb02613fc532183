/*
 * Assembles a complete puppet on a given root, and registers such a builder for each character.
 * BuildPuppet makes the model first, then the breakable body, rag-doll, effects, face and
 * behaviour, which read the model or store their parts in PuppetRoot for later steps. FitModel
 * runs the setup tools against a short-lived mannequin, and the extra colliders for hats and ears
 * come after it because they need the finished capsules and fragments.
 */
#include "content/characters/template/puppet_template.h"

#include <algorithm>

#include "content/characters/rig/ragdoll_builder.h"
#include "content/characters/template/mannequin.h"
#include "content/characters/template/puppet_behaviour.h"
#include "core/helpers/enum_utility.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template_library.h"
#include "puppet/authoring/fragment_setup.h"
#include "puppet/authoring/model_setup.h"
#include "puppet/behaviours/puppet_animator.h"
#include "puppet/body/body_fragment.h"
#include "puppet/body/body_fragments_mover.h"
#include "puppet/body/body_health.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/damage/puppet_rewards.h"
#include "puppet/effects/blood_pool.h"
#include "puppet/effects/body_fx.h"
#include "puppet/face/face_emotions.h"
#include "puppet/lifecycle/puppet_factory.h"
#include "puppet/lifecycle/puppet_root.h"
#include "screens/photos/face_providers.h"
#include "weapons/effects/payers.h"
#include "weapons/special/attachable.h"

namespace smithereens {
namespace {

// A segment's extra collider, which lasts as long as the shard that it covers.
class OverhangCollider final : public Component {
 public:
  // Copies the shard's state to the box every frame. Without it, hits would still land on the
  // empty air where a broken-off shard had been. Both references must be set before the first
  // update.
  void Update() override { box->SetEnabled(shard->IsAttached()); }

  Ref<BoxCollider> box;
  Ref<BodyFragment> shard;
};

// Shards leap out, mostly towards the player, and bounce twice.
void AddShardFlight(SceneObject& root) {
  auto& mover = root.Add<BodyFragmentsMover>();
  mover.timeCurve = {{0, 0}, {0.2f, 0.25f}, {0.45f, 0.68f}, {0.6f, 0.97f}, {1, 1}};
  // One high leap to 1.15 that lands at 0.6 of the flight, then bounces of 0.3 and 0.07 that land
  // at 0.84 and at the end.
  mover.curve = {{0, 0},        {0.1f, 0.65f}, {0.28f, 1.15f}, {0.48f, 0.7f}, {0.6f, 0},
                 {0.72f, 0.3f}, {0.84f, 0},    {0.92f, 0.07f}, {1, 0}};
  mover.speedRandom = {0.8f, 1.15f};
  mover.xRandom = {-1.7f, 1.7f};
  // The range is off centre, with its middle at -0.6, which is what sends most shards towards -Z.
  mover.zRandom = {-1.8f, 0.6f};
}

// The first hit bruises and cracks a shard, and the second breaks it off.
void AddBreakableBody(PuppetRoot& puppet, Color bruise) {
  SceneObject& root = puppet.Object();
  auto& pattern = root.Add<BodyDamageColorPattern>();
  // The keys are levels of damage. The bruise belongs to level 1 alone, so a shard that breaks off
  // at level 2 is no longer tinted.
  pattern.damageColors = {{0, kWhite}, {1, bruise}, {2, kWhite}};
  pattern.crackShrink = 0.11f;
  AddShardFlight(root);
  puppet.body = root.Add<PuppetBody>();
  puppet.body->disconnect = root.Add<BodyDisconnect>();
  puppet.health = root.Add<BodyHealth>();
}

// The rag-doll hangs beside the model under the puppet's object, since BuildRagdoll must not be
// given a root inside the model. The master has to be stored before its hips body can be asked
// for; that one body then serves as the physical root and as the part by which the puppet is
// attached.
void AddRagdoll(PuppetRoot& puppet, SceneObject& modelRoot, const CharacterModel& model) {
  SceneObject& ragdoll = puppet.Object().AddChild("Ragdoll");
  puppet.master = BuildRagdoll(ragdoll, modelRoot, model);
  puppet.physicRoot = ragdoll.Add<PuppetPhysicRoot>();
  puppet.physicRoot->rootRigidBody = puppet.master->Body(HumanBone::Hips);

  auto& carried = puppet.physicRoot->rootRigidBody->Object().Add<AttachablePuppet>();
  carried.rigidbody = puppet.physicRoot->rootRigidBody;
  carried.master = puppet.master;
}

// The effects live on the puppet's root and refer to each other: the shock drives the body and
// skeleton effects, and PuppetFx leads to the shock.
void AddEffects(PuppetRoot& puppet, CharacterId id) {
  SceneObject& root = puppet.Object();
  auto& shock = root.Add<ElectricityFx>();
  shock.bodyFx = root.Add<BodyFx>();
  shock.skeletonFx = root.Add<SkeletonFx>();
  shock.transparentSkeleton = Material::XRay(Rgb(0xC8F6FF));
  shock.duration = 0.8f;
  puppet.puppetFx = root.Add<PuppetFx>();
  puppet.puppetFx->electricityFx = shock;

  auto& puddle = root.Add<SpawnBloodUnderPuppetAfterDamage>();
  puddle.fxId = id == CharacterId::Freddy ? FxId::BloodFreddy : FxId::BloodPool;  // Oil or jam.
  puddle.root = puppet;
  puddle.cooldown = 1.5f;

  auto& coins = root.Add<AddMoneyAfterSomeHit>();
  coins.puppetRoot = puppet;
  coins.hitsCount = 8;
  coins.minMoney = 4;
  coins.maxMoney = 9;

  // With this, even the quickest first knock-out buys the first weapon.
  auto& bounty = root.Add<AddMoneyAfterDeath>();
  bounty.money = root.Add<MoneyComponent>();
  bounty.money->money = 20;
}

// The animators go on the puppet's root, while the providers go on the model's own face and photo
// objects. The photo object must already have its MeshRenderer, and its scale comes from the
// model's photoHeight.
void AddEmotions(SceneObject& root, const CharacterModel& model) {
  auto& emotions = root.Add<FaceEmotions>();
  emotions.eyes = root.Add<EyesAnimator>();
  emotions.mouth = root.Add<MouthAnimator>();
  emotions.damageDuration = 0.7f;

  model.face->Add<FacePartProvider>();
  auto& photo = model.photo->Add<GalleryFaceRenderProvider>();
  photo.meshRenderer = model.photo->Get<MeshRenderer>();
  photo.scaleCoefficient = model.photoHeight;
}

// The two setup tools make the plain model the puppet's, in the mannequin's image.
void FitModel(SceneObject& root, SceneObject& modelRoot, const CharacterModel& model) {
  for (const SceneObject* segment : model.segments) {
    // The child is used without a check, so each segment must have one named "Pieces".
    segment->FindChild("Pieces")->Add<SetupBodyFragments_EDITOR_ONLY>().Setup();
  }

  SceneObject& mannequin = root.AddChild("Model");
  // The mannequin copies the model's poses, so the model must not be moved between this and
  // SetupNewModel.
  BuildMannequin(mannequin, model);
  auto& setup = root.Add<SetupNewCharacterModelUtility>();
  setup.ValidateFields();
  setup.oldModelRoot = mannequin;
  setup.newModelRoot = modelRoot;
  setup.disableOldModel = true;
  setup.SetupNewModel();
  // The tool and the mannequin are needed only for the hand-over, and must outlast SetupNewModel,
  // which works from both models.
  root.Remove(setup);
  mannequin.Destroy();
}

// Gives the distance from the capsule's surface, negative inside, for a point measured from the
// capsule's centre. The point is first pulled along the axis to the nearest place on the core
// line. With radius 0.15 and height 0.5 the core reaches 0.1 each way, so a point 0.4 up the axis
// is 0.4 - 0.1 - 0.15 = 0.15 outside.
float DistanceOutside(const CapsuleCollider& capsule, Vec3 point) {
  const int axis = static_cast<int>(capsule.direction);
  // A capsule no taller than twice its radius is a ball. The floor of 0 covers that case and keeps
  // the clamp's lower bound from passing its upper one, which the widening to kLeastRadius can
  // otherwise bring about.
  const float reach = std::max(0.f, capsule.height / 2 - capsule.radius);
  point[axis] -= std::clamp(point[axis], -reach, reach);
  return glm::length(point) - capsule.radius;
}

// Hats, ears and the like stand out of their segment's capsule, and are to be hit too.
void CoverOverhangs(SceneObject& segment) {
  constexpr float kTolerance = 0.3f;
  constexpr float kSnugness = 0.85f;  // A shard does not fill the corners of its bounds.
  const auto& capsule = segment.Get<CapsuleCollider>();
  for (const Ref<BodyFragment>& shard : segment.Get<BodySegment>().fragments) {
    const Vec3 center = shard->Object().LocalPosition();
    const Mesh& mesh = *shard->Object().Get<MeshRenderer>().mesh;
    const auto standsOut = [&](const Vertex& vertex) {
      // Only the shard's position is added to the vertex, so shards must be neither turned nor
      // scaled within their segment.
      return DistanceOutside(capsule, center + vertex.position) > kTolerance;
    };
    // A single vertex more than 0.3 outside is enough to earn the shard a box; a shard wholly
    // within that margin is left to the capsule.
    if (std::ranges::none_of(mesh.vertices, standsOut)) continue;
    auto& overhang = segment.Add<OverhangCollider>();
    overhang.shard = shard;
    overhang.box = segment.Add<BoxCollider>();
    overhang.box->center = center;
    // Bounds 0.6 wide give a box 0.51 wide.
    overhang.box->size = mesh.ComputeBounds().Size() * kSnugness;
  }
}

}  // namespace

// The order carries the dependencies: the model comes before all that reads it, the animator and
// the master before AddBehaviour, and FitModel before CoverOverhangs. The model's description is a
// local that serves only the building, so anything needed later must be stored in a component.
void BuildPuppet(SceneObject& root, CharacterId id) {
  auto& puppet = root.Add<PuppetRoot>();
  SceneObject& modelRoot = root.AddChild(std::string(EnumUtility::GetName(id)));
  modelRoot.Add<RenderModelSetup>();
  const CharacterModel model = BuildCharacterModel(modelRoot, id);

  puppet.animator = root.Add<PuppetAnimator>();
  AddBreakableBody(puppet, model.bruise);
  AddRagdoll(puppet, modelRoot, model);
  AddEffects(puppet, id);
  AddEmotions(root, model);
  FitModel(root, modelRoot, model);
  for (SceneObject* segment : model.segments) CoverOverhangs(*segment);
  AddBehaviour(puppet, model, id);
}

void RegisterPuppets(TemplateLibrary& library) {
  for (const CharacterId id : EnumUtility::GetValues<CharacterId>()) {
    // Only the recipe is stored here; no puppet is built until the library runs it. The path comes
    // from PuppetLoader, so that the loader and the library agree on it, and the id is copied
    // because the loop's variable is gone by then.
    library.Register(PuppetLoader::PathOf(id), [id](SceneObject& root) { BuildPuppet(root, id); });
  }
}

}  // namespace smithereens
