/*
 * Draws small scenes into an offscreen display and judges the renderer by the pixels read back and
 * by its draw statistics. The fixture builds a world with one camera; tests add meshes, then look
 * at the colour where a world point falls on the screen. Each Shot or SeenAt draws one more frame,
 * so the number and order of these calls matter wherever scenery is kept from one frame to the
 * next or the statistics are read.
 */
#include "engine/render/renderer.h"

#include "engine/base/error.h"
#include "engine/geometry/modelling.h"
#include "engine/platform/host/display.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Alpha is ignored, and the distance of 0.03 allows for rounding to 8 bits.
MATCHER_P(LooksLike, color, "") { return glm::distance(Vec3(arg), Vec3(color)) < 0.03f; }

class RendererTest : public WorldTest {
 protected:
  RendererTest() {
    world.SetScreenSize({120, 160});
    camera.Object().SetPosition({0, 3.4f, -9.75f});
    // From (0, 3.4, -9.75) this direction passes exactly through (0, 1, 0), so kUp lies at the
    // centre of the screen.
    camera.Object().SetForward({0, -2.4f, 9.75f});
    camera.fieldOfView = 40;
  }

  MeshRenderer& Add(const Shape& shape, Vec3 position, Material material = {}) {
    SceneObject& object = world.CreateObject("Thing");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(shape.Share(), material);
  }

  // Unlit, so the colour on screen is the one given. A card at kUp covers x from -1 to 1 and y
  // from 0 to 2.
  MeshRenderer& AddCard(Vec3 position, Color color) {
    return Add(Quad({2, 2}), position, Material::Unlit(color));
  }

  void AddFloor() { Add(Box({20, 1, 20}), {0, -0.5f, 0}).isScenery = true; }

  Image Shot() {
    renderer.Draw();
    return renderer.ReadBack();
  }

  Color SeenAt(Vec3 point) {
    const IVec2 pixel(camera.WorldToScreen(point));
    // Screen y grows upwards while image rows run from the top, hence the flip before the lookup.
    return ToColor(Shot().FlippedVertically().At(pixel.x, pixel.y));
  }

  // The display is declared first so that it exists before the renderer and is destroyed after it.
  Display display{Display::Kind::Offscreen};
  Renderer renderer{world};
  Camera& camera = world.CreateObject("Camera").Add<Camera>();
};

TEST_F(RendererTest, AMeshShowsEveryChangeInTheNextFrame) {
  MeshRenderer& card = AddCard(kUp, kWhite);
  card.tint = kRed;
  EXPECT_THAT(SeenAt(kUp), LooksLike(kRed));
  // A negative scale reverses the winding of the triangles, which must not make the front count as
  // the back.
  card.Object().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(SeenAt(kUp), LooksLike(kRed)) << "mirrored";
  card.Object().SetForward(-kForward);
  EXPECT_THAT(SeenAt(kUp), LooksLike(kBlack)) << "from behind";
  card.material.doubleSided = true;
  EXPECT_THAT(SeenAt(kUp), LooksLike(kRed));
  // The mirroring takes local x 1.5 to -1.5 and the half turn brings it back, so the small card
  // shows at 1.5 and leaves the centre empty.
  card.mesh = Quad({1, 1}).At(1.5f, 0).Share();
  EXPECT_THAT(SeenAt(kUp), LooksLike(kBlack));
  EXPECT_THAT(SeenAt({1.5f, 1, 0}), LooksLike(kRed));
  card.SetEnabled(false);
  EXPECT_THAT(SeenAt({1.5f, 1, 0}), LooksLike(kBlack));
}

TEST_F(RendererTest, HundredsOfPiecesTakeNoMoreDrawCallsThanOne) {
  const auto callsAfterAdding = [this](int count) {
    // Tints and positions differ, so the pieces cannot be merged merely for being identical.
    for (int i = 0; i < count; ++i) Add(Box(Vec3(0.2f)), {i * 0.01f, 1, 0}).tint.r = i / 300.f;
    for (int frame = 0; frame < 3; ++frame) renderer.Draw();
    return renderer.Stats().drawCalls;
  };
  const int forOne = callsAfterAdding(1);
  EXPECT_EQ(callsAfterAdding(300), forOne);
}

TEST_F(RendererTest, BlendedSurfacesGoBackToFront) {
  // Added nearest first, so creation order would give the wrong result. Back to front, red gives
  // (1, 0, 0), half green over it (0.5, 0.5, 0), and half blue added on top (0.5, 0.5, 0.5).
  Add(Quad({2, 2}), {0, 1, -0.2f}, Material::Additive(WithAlpha(kBlue, 0.5f)));
  Add(Quad({2, 2}), {0, 1, -0.1f}, Material::Translucent(WithAlpha(kGreen, 0.5f)));
  Add(Quad({2, 2}), kUp, Material::Translucent(kRed));
  EXPECT_THAT(SeenAt(kUp), LooksLike(Color(0.5f)));
}

TEST_F(RendererTest, XRaysShowThroughTheSceneAndALaterCameraOverBoth) {
  AddCard(kUp, kRed);
  MeshRenderer& bone = AddCard({0, 1, 1}, kGreen);
  EXPECT_THAT(SeenAt(kUp), LooksLike(kRed));
  bone.material.seenThrough = true;
  EXPECT_THAT(SeenAt(kUp), LooksLike(kGreen));

  AddCard({0, 1, 2}, kBlue).Object().SetLayer(5);
  // As a child with no offset it shares the first camera's view, draws after it and keeps its
  // colours. The blue card is the farthest, so it shows only if the first camera's depth does not
  // hide it.
  auto& held = camera.Object().AddChild("Held").Add<Camera>();
  held.fieldOfView = camera.fieldOfView;
  held.order = 1;
  held.clearsColor = false;
  held.cullingMask = LayerMask::Of(5);
  camera.cullingMask = ~held.cullingMask;
  EXPECT_THAT(SeenAt(kUp), LooksLike(kBlue));
  // The line of sight through this point passes below the green and blue cards, so red here proves
  // that the second camera did not clear the first one's picture.
  EXPECT_THAT(SeenAt({0, 0.1f, 0}), LooksLike(kRed));
}

TEST_F(RendererTest, APhotoIsUprightAndCanBeReplaced) {
  Image photo({8, 8}, ToPixel(kBlue));
  std::ranges::fill(photo.Pixels().first(32), ToPixel(kRed));
  MeshRenderer& card = AddCard(kUp, kWhite);
  card.material.texture = Texture(photo);
  EXPECT_THAT(SeenAt({0, 1.6f, 0}), LooksLike(kRed));
  card.material.texture = Texture(photo.FlippedVertically());
  EXPECT_THAT(SeenAt({0, 1.6f, 0}), LooksLike(kBlue));
}

TEST_F(RendererTest, APhotoShownSmallIsTheMeanOfItsPixels) {
  Image photo({301, 200});
  for (int y = 0; y < photo.Height(); ++y) {
    // Even across all 120 screen pixels, 301 columns leave more than two to each, so picking a
    // single one would show pure red or pure blue.
    for (int x = 0; x < photo.Width(); ++x) photo.At(x, y) = ToPixel((x + y) % 2 ? kRed : kBlue);
  }
  MeshRenderer& card = AddCard(kUp, kWhite);
  card.material.texture = Texture(photo);
  EXPECT_THAT(SeenAt(kUp), LooksLike(Color(0.5f, 0, 0.5f, 1)));
}

TEST_F(RendererTest, SceneryIsKeptAtRestAndLiveInMotionAndLooksTheSame) {
  world.CreateObject("Light").Add<Environment>().sky = Sky{kBlue, kWhite, kGreen};
  AddFloor();
  MeshRenderer& wall = AddCard(kUp, kRed);
  wall.isScenery = true;
  Add(Ball(0.6f), {0, 1, 0.7f}).castsShadows = false;

  const Image live = Shot();
  const int liveTriangles = renderer.Stats().triangles;
  // The first Shot is the live picture; this extra frame at rest comes before the one that is
  // compared as kept.
  renderer.Draw();
  const Image kept = Shot();
  EXPECT_LT(renderer.Stats().triangles, liveTriangles / 2);
  EXPECT_EQ(kept, live);
  EXPECT_THAT(SeenAt(kUp), LooksLike(kRed)) << "the kept depth hides the ball";

  const Vec3 rest = camera.Object().Position();
  camera.Object().SetPosition(rest + kRight * 0.2f);
  EXPECT_NE(Shot(), kept);
  // Returning to the old position must give the very same pixels, with nothing left over from the
  // moved view.
  camera.Object().SetPosition(rest);
  EXPECT_EQ(Shot(), kept);

  wall.material.color = kGreen;
  EXPECT_THAT(SeenAt(kUp), LooksLike(kGreen));
  world.SetScreenSize({90, 160});
  EXPECT_THAT(SeenAt(kUp), LooksLike(kGreen));
}

TEST_F(RendererTest, AReloadedSceneUsesThePictureThatWasKept) {
  const SharedMesh floor = Box({20, 1, 20}).At(0, -0.5f).Share();
  const auto load = [&]() -> SceneObject& {
    SceneObject& level = world.CreateObject("Level");
    level.Add<MeshRenderer>(floor).isScenery = true;
    return level;
  };
  SceneObject& first = load();
  renderer.Draw();
  const Image before = Shot();
  first.Destroy();
  // Destruction takes effect at the end of a frame, so the floor is gone only after this.
  Frames(1);
  EXPECT_NE(Shot(), before);
  load();
  EXPECT_EQ(Shot(), before);
  EXPECT_EQ(renderer.Stats().triangles, 2);
}

TEST_F(RendererTest, SceneryOutOfViewIsSkippedUntilTheCameraTurnsToIt) {
  const Vec3 aside{30, 1, 0};
  Add(Ball(1, 32), aside, Material::Unlit(kRed)).isScenery = true;
  renderer.Draw();
  EXPECT_EQ(renderer.Stats().triangles, 0);
  camera.Object().SetForward(aside - camera.Object().Position());
  EXPECT_THAT(SeenAt(aside - kForward / 2.f), LooksLike(kRed));
}

TEST_F(RendererTest, TheRehearsalInBlankFramesLeavesNoTrace) {
  renderer.RehearseWhileLoading();
  const Image blank = Shot();
  EXPECT_EQ(Shot(), blank);
  // The world holds nothing but a camera, so draw calls here can only be the rehearsal's. By the
  // fourth Shot they have ended.
  EXPECT_GT(renderer.Stats().drawCalls, 0);
  EXPECT_EQ(Shot(), blank);
  EXPECT_EQ(Shot(), blank);
  EXPECT_EQ(renderer.Stats().drawCalls, 0);
}

TEST_F(RendererTest, SceneryAndActorsShadeAFloorOfTwoTriangles) {
  // Seen from the camera, this point shows beneath the crate: at its near face the line of sight
  // is about 0.41 high and the crate begins at 0.7. Darkening is therefore shade, not the crate
  // itself.
  constexpr Vec3 kInShade{0.75f, 0, 0.2f};
  constexpr Vec3 kInTheOpen{-1.5f, 0, -1};
  AddFloor();
  const float lit = SeenAt(kInShade).r;
  const Color open = SeenAt(kInTheOpen);
  MeshRenderer& crate = Add(Box(Vec3(1)), {0.3f, 1.2f, -0.5f});
  for (const bool isScenery : {true, false}) {
    crate.isScenery = isScenery;
    crate.castsShadows = true;
    EXPECT_LT(SeenAt(kInShade).r, lit - 0.08f) << isScenery;
    EXPECT_THAT(SeenAt(kInTheOpen), LooksLike(open)) << isScenery;
    crate.castsShadows = false;
    EXPECT_NEAR(SeenAt(kInShade).r, lit, 0.01f) << isScenery;
  }
}

TEST_F(RendererTest, ALineHasAnOutlineAndRoundCornersUnlessACanvasTakesIt) {
  auto& line = world.CreateObject("Line").Add<LineRenderer>();
  // The repeated point makes a segment of no length, which has no direction and must not spoil the
  // corner.
  line.positions = {{-1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 3, 0}};
  line.width = 0.6f;
  line.outlineWidth = 0.3f;
  line.color = kRed;
  line.outlineColor = kBlue;
  line.material = Material::Unlit();
  EXPECT_THAT(SeenAt(kUp), LooksLike(kRed));
  // Right of the first segment's end and below the second's start, so only a round join covers it,
  // 0.17 from the corner with a half width of 0.3.
  EXPECT_THAT(SeenAt({1.12f, 0.88f, 0}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({0, 0.55f, 0}), LooksLike(kBlue));

  struct Canvas : Component, DrawsDescendants {};
  // Reparenting keeps the world pose, so the line vanishes because this canvas claims it and draws
  // nothing, not because it moved.
  line.Object().SetParent(&world.CreateObject("Canvas").Add<Canvas>().Object());
  EXPECT_THAT(SeenAt(kUp), LooksLike(kBlack));
}

// So that a game on such a screen ends naming the driver's limit, not with a target that fails.
TEST_F(RendererTest, AScreenLargerThanTheDriverDrawsIsRefusedWithTheLimitNamed) {
  const int side = renderer.GetGpu().Limits().targetSide;
  world.SetScreenSize({side + 1, 160});
  EXPECT_THAT([&] { renderer.Draw(); },
              testing::ThrowsMessage<Error>(testing::HasSubstr(
                  fmt::format("larger than the graphics driver draws, {0} x {0}", side))));
  world.SetScreenSize({120, 160});
  // The same renderer must still work after the refusal.
  EXPECT_NO_THROW(renderer.Draw());
}

}  // namespace
}  // namespace smithereens
