/*
 * Builds character models in a test world and checks their geometry, their fit to the rig, mesh
 * sharing and the face. A draw sink stands in for a renderer and adds up triangles, bounds and
 * faulty normals from what a tree submits. The fixture keeps the model of the latest build, and
 * its helpers read that, so Build has to come before them.
 */
#include "content/characters/character_model.h"

#include <set>

#include "core/helpers/enum_utility.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "progression/characters/character_id.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

// Adds up what a tree would draw.
struct Tally final : DrawSink {
  // Measures at construction, and only what is active and enabled, so a tally is a snapshot that
  // later changes to the tree leave alone.
  explicit Tally(SceneObject& root) {
    for (const Ref<Drawable>& drawable : root.FindAllInChildren<Drawable>()) {
      if (drawable->IsActiveAndEnabled()) drawable->Draw(*this);
    }
  }

  void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material&, Color) override {
    triangles += mesh.indices.size() / 3;
    for (const Vertex& vertex : mesh.vertices) {
      bounds.Enclose(toWorld * Vec4(vertex.position, 1));
      // The negated comparison also counts a NaN length as bad, which a plain "greater than" would
      // let pass. A length of 1.02 is off by 0.02 and adds one. Normals are checked as stored in
      // the mesh, before toWorld.
      badNormals += !(std::abs(glm::length(vertex.normal) - 1) < 0.01f);
    }
  }

  std::size_t triangles = 0;
  int badNormals = 0;
  Bounds bounds;
};

class CharacterModelTest : public WorldTest {
 protected:
  SceneObject& Build(CharacterId id) {
    SceneObject& root =
        world.Instantiate([&](SceneObject& object) { model = BuildCharacterModel(object, id); });
    Frames(1);
    return root;
  }

  static std::span<SceneObject* const> ShardsOf(const SceneObject& segment) {
    return segment.FindChild("Pieces")->Children();
  }

  SceneObject& Head() { return *model.segments[static_cast<std::size_t>(BodyPart::Head)]; }

  // Joins the names of all active drawings, so two shown at once give a string such as
  // "HappyBlink" that equals no single name, and none gives an empty one.
  std::string Shown(std::string_view feature) {
    std::string names;
    for (const SceneObject* drawing : model.face->FindChild(feature)->Children()) {
      if (drawing->IsActive()) names += drawing->Name();
    }
    return names;
  }

  // Replaced by each Build. Its pointers lead into the scene, so they are not to be followed
  // between DestroyScene and the next Build.
  CharacterModel model;
};

TEST_F(CharacterModelTest, EveryCharacterIsSoundAndWithinItsBudget) {
  for (const CharacterId id : EnumUtility::GetValues<CharacterId>()) {
    SCOPED_TRACE(EnumUtility::GetName(id));
    const Tally whole(Build(id));
    EXPECT_LT(whole.triangles, 26'000u);
    EXPECT_EQ(whole.badNormals, 0);
    EXPECT_NEAR(whole.bounds.min.y, 0, 0.02f);
    EXPECT_NEAR(whole.bounds.max.y, model.top, 0.01f);

    int shards = 0;
    for (const SceneObject* segment : model.segments) {
      for (SceneObject* shard : ShardsOf(*segment)) {
        const Tally tally(*shard);
        EXPECT_GT(glm::length(tally.bounds.Size()), 0.08f) << segment->Name();
        // A shard's origin has to be the middle of its own mesh, which lets the arm test below
        // judge a shard by its position alone.
        EXPECT_THAT(shard->Position(), IsNear(tally.bounds.Center())) << segment->Name();
        ++shards;
      }
    }
    EXPECT_NEAR(shards, 150, 6);
  }
}

// How far the point is outside the capsule of the part, in the rest pose.
float DistanceOutside(const RigPart& part, Vec3 point) {
  point -= part.center;
  // Half the length of the capsule's straight core. With height 0.5 and radius 0.1 it is 0.15, so
  // a point 0.3 along the axis keeps 0.15 after the clamp and lies 0.05 outside. A negative result
  // means inside. The floor of 0 turns a part shorter than its caps into a sphere and keeps the
  // clamp's limits in order.
  const float reach = std::max(0.f, part.height / 2 - part.radius);
  point[part.axis] -= std::clamp(point[part.axis], -reach, reach);
  return glm::length(point) - part.radius;
}

// The cage that keeps the puppet in view stops its capsules, so an arm that stood far out of them,
// such as a forearm that turns out to the side, could reach through it and off the screen.
TEST_F(CharacterModelTest, EveryShardOfAnArmLiesInItsCapsules) {
  using enum BodyPart;
  for (const CharacterId id : EnumUtility::GetValues<CharacterId>()) {
    SCOPED_TRACE(EnumUtility::GetName(id));
    Build(id);
    const RigLayout rig = LayOutRig(model.proportions);
    for (const BodyPart arm : {LeftUpperArm, LeftLowerArm, RightUpperArm, RightLowerArm}) {
      for (const SceneObject* shard : ShardsOf(*model.segments[static_cast<std::size_t>(arm)])) {
        // The nearest capsule of the whole rig counts, not just the arm's own, so a shard at a
        // joint may lie in the neighbouring part.
        float outside = INFINITY;
        for (const RigPart& part : rig) {
          outside = std::min(outside, DistanceOutside(part, shard->Position()));
        }
        EXPECT_LT(outside, 0.1f) << shard->Parent()->Parent()->Name() << " " << shard->Name();
      }
    }
    world.DestroyScene();
  }
}

TEST_F(CharacterModelTest, ASecondModelSharesTheFirstOnesMeshes) {
  const SharedMesh first = Build(CharacterId::Bunny).FindInChildren<MeshRenderer>()->mesh;
  world.DestroyScene();
  EXPECT_EQ(Build(CharacterId::Bunny).FindInChildren<MeshRenderer>()->mesh, first);
}

TEST_F(CharacterModelTest, TheFaceFollowsItsParametersAndBlinks) {
  // The damage stage picks the face only while is_damage is set, otherwise the idle stage does,
  // and is_death overrides both. The stages within a row differ, so reading the wrong one shows
  // another face. The row for "Content" has to stay last, as the blinking check below starts from
  // that state.
  const struct {
    int idleStage, damageStage;
    bool isDamage, isDeath;
    const char* shown;
  } cases[] = {
      {2, 4, false, false, "Happy"},   {3, 2, false, false, "Cheeky"},
      {3, 2, true, false, "Wailing"},  {2, 3, true, false, "Startled"},
      {2, 4, true, false, "Wincing"},  {2, 4, true, true, "KnockedOut"},
      {4, 2, false, false, "Content"},
  };
  Build(CharacterId::Stickman);
  for (const auto& [idleStage, damageStage, isDamage, isDeath, shown] : cases) {
    for (const Ref<Animator>& animator : model.face->FindAllInChildren<Animator>()) {
      animator->SetInteger("idle_stage", idleStage);
      animator->SetInteger("damage_stage", damageStage);
      animator->SetBool("is_damage", isDamage);
      animator->SetBool("is_death", isDeath);
    }
    Frames(1);
    EXPECT_EQ(Shown("Eyes"), shown);
    EXPECT_EQ(Shown("Mouth"), shown);
  }

  // Over 600 frames the eyes must show each of these three and nothing else. A frame with two
  // drawings or none would add a further entry to the set and fail.
  std::set<std::string> seen;
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    seen.insert(Shown("Eyes"));
  }
  EXPECT_THAT(seen, testing::UnorderedElementsAre("Content", "Blink", "Glance"));
}

TEST_F(CharacterModelTest, TheFaceLeavesWithTheSkinAndTheSkullKeepsItsOwn) {
  Build(CharacterId::Stickman);
  const Tally whole(*model.face);
  for (SceneObject* shard : ShardsOf(Head())) shard->SetPosition(shard->Position() + kRight * 5.f);
  // No frame runs after the move, so the face has to take the shards' new place at the moment it
  // is drawn.
  EXPECT_NEAR(Tally(*model.face).bounds.max.x, whole.bounds.max.x + 5, 0.01f);

  for (SceneObject* shard : ShardsOf(Head())) shard->SetActive(false);
  const Tally bare(*model.face);
  EXPECT_GT(bare.triangles, 0u);
  // With the shards hidden, something is still drawn, but its front lies more than 0.05 further
  // back. The earlier shift was sideways, so the depth measured before it still holds.
  EXPECT_LT(bare.bounds.max.z, whole.bounds.max.z - 0.05f);
}

}  // namespace
}  // namespace smithereens
