/*
 * Runs the model setup utility on a finished puppet and checks that its body segments, muscles and
 * face end up on another character's model. The fixture builds both and fills in the utility's
 * fields, so a test only alters the new model, calls SetupNewModel and looks at the puppet and the
 * log.
 */
#include "content/characters/character_model.h"
#include "content/characters/template/puppet_template.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/ragdoll/muscle_controller.h"
#include "progression/characters/character_id.h"
#include "puppet/authoring/model_setup.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/face/face_emotions.h"
#include "puppet/lifecycle/puppet_root.h"
#include "screens/photos/face_providers.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

// A finished puppet, not yet activated, and another character's plain model beside it.
class AuthoringTest : public WorldTest {
 protected:
  AuthoringTest() {
    setup.ValidateFields();
    setup.oldModelRoot = root.Get<PuppetRoot>().RenderRoot().Object();
    setup.newModelRoot = imported;
    setup.disableOldModel = true;
  }

  // Inactive objects count as well, since the run is told to disable the old model, which would
  // otherwise drop out of the sum.
  std::size_t ComponentCount() {
    return root.FindAllInChildren<Component>(Search::IncludeInactive).size();
  }

  LogCapture log;
  // Members are built in the order they are declared. The child needs the root, the model needs
  // the child, and the utility goes on the root, so moving one up would use a reference not yet
  // bound.
  SceneObject& root = world.Build([](SceneObject& it) { BuildPuppet(it, CharacterId::Stickman); });
  SceneObject& imported = root.AddChild("Teddy");
  CharacterModel model = BuildCharacterModel(imported, CharacterId::Huggy);
  SetupNewCharacterModelUtility& setup = root.Add<SetupNewCharacterModelUtility>();
};

TEST_F(AuthoringTest, MovesEveryPartOfThePuppetOntoTheNewModel) {
  model.face->SetActive(false);
  setup.SetupNewModel();
  EXPECT_THAT(log.errors, testing::IsEmpty());

  const auto& puppet = root.Get<PuppetRoot>();
  EXPECT_EQ(&puppet.RenderRoot().Object(), &imported);
  EXPECT_EQ(imported.Layer(), 8);
  ASSERT_EQ(puppet.Body().segments.size(), kBodyPartCount);
  for (const auto& segment : puppet.Body().segments) {
    const SceneObject& part = segment->Object();
    EXPECT_TRUE(part.IsWithin(imported));
    EXPECT_EQ(part.Layer(), 9);
    EXPECT_EQ(segment->fragments.at(0)->Object().Layer(), 18);
    // Parts are matched by name, and the old model has to outlive the setup for this comparison.
    EXPECT_EQ(part.Get<CapsuleCollider>().radius,
              setup.oldModelRoot->FindChild(part.Name())->Get<CapsuleCollider>().radius);
  }
  for (const Muscle& muscle : puppet.Master().muscles) {
    // A bone's number is also its index in the model's list of bones.
    EXPECT_EQ(muscle.target.Get(), model.bones[static_cast<std::size_t>(muscle.bone)]);
  }

  // It had no face of its own, so it wears copies of the old one's.
  const SceneObject& head = *imported.FindChild("Head_Segment");
  EXPECT_TRUE(root.Get<EyesAnimator>().animator->Object().IsWithin(head));
  EXPECT_FALSE(head.FindInChildren<GalleryFaceRenderProvider>()->meshRenderer->IsEnabled());
}

TEST_F(AuthoringTest, ASecondRunAddsNothing) {
  setup.SetupNewModel();
  const std::size_t components = ComponentCount();
  setup.SetupNewModel();
  EXPECT_EQ(ComponentCount(), components);
}

TEST_F(AuthoringTest, AModelWithoutAHeadIsReportedByName) {
  // The head is found by its object's name, so renaming is enough to lose it. The message carries
  // the model's name, and no face is put on it.
  imported.FindChild("Head_Segment")->SetName("Lump_Segment");
  setup.SetupNewModel();
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("\"Teddy\" has no head")));
  EXPECT_EQ(imported.FindInChildren<FacePartProvider>(), nullptr);
}

}  // namespace

}  // namespace smithereens
