/*
 * Draws one small scene and judges the picture by the colours of its pixels, first with no display
 * and then in a window on a virtual screen. BuildScene places sparks, a ball and a button at known
 * heights, and ExpectScene looks for each in its own area, so both hosts are held to the same
 * picture. The colour tests are ranges rather than exact values, which leaves room for lighting
 * and smoothed edges. An error logged during a test fails it as well.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/base/log.h"
#include "engine/geometry/solids.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/host/headless_host.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/platform/host/window_host.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "support/virtual_screen.h"

namespace smithereens {
namespace {

constexpr IVec2 kSize{270, 480};

// In pixels from the top left.
constexpr Rect kSparksArea{{0, 0}, {270, 160}};
constexpr Rect kButtonArea{{75, 380}, {195, 420}};
// The middle of the picture, where the ball shows until a button covers it.
constexpr Rect kOverlayButtonArea{{75, 220}, {195, 260}};

// The areas above fit four canvas units to a pixel: y = -640 is 160 pixels below the middle row,
// 240, so the button is centred on row 400. Its 600 by 240 units make 150 by 60 pixels, a little
// more than the area checked. The root must not have these components yet.
Button& AddButton(SceneObject& root, float y) {
  root.Add<EventSystem>();
  root.Add<RectTransform>();
  root.Add<Canvas>();
  SceneObject& object = root.AddChild("Button", {0, y, 0});
  object.Add<RectTransform>().SetSizeDelta({600, 240});
  object.Add<ImageGraphic>().skin =
      PanelStyle{.face = {Rgb(0x55A4FF), Rgb(0x2565F0)}, .radius = 50, .outline = 8, .lip = 16};
  SceneObject& label = object.AddChild("Label");
  label.Add<RectTransform>().Stretch();
  auto& text = label.Add<TextGraphic>();
  text.SetText("PLAY");
  text.fontSize = 130;
  text.style = {.growth = 0.03f, .outline = 0.13f};
  return object.Add<Button>();
}

// From the top: green sparks, a red ball, and a blue button with white text.
void BuildScene(SceneObject& root) {
  root.AddChild("Camera", {0, 3, -10}).Add<Camera>();
  root.AddChild("Ball", {0, 3, 0})
      .Add<MeshRenderer>(Ball(1.5f).Share(), Material{.color = Rgb(0xD02020)});
  // The sparks come in one burst and live for 100, far longer than a test plays, so the moment of
  // the picture does not matter.
  root.AddChild("Sparks", {0, 7, 0})
      .Add<ParticleSystem>(ParticleSettings{.mesh = Ball(1).Share(),
                                            .material = Material::Unlit(Rgb(0x20E020)),
                                            .burst = 30,
                                            .playsOnEnable = true,
                                            .box = {2, 1, 0},
                                            .lifetime = {100, 100}});
  AddButton(root.AddChild("Canvas"), -640);
}

// Compares the channels with each other, so that the ball's D02020 still passes when shade halves
// it to 104, 16, 16.
bool IsRed(Pixel p) { return p.r > 90 && p.g < p.r / 2 && p.b < p.r / 2; }
bool IsGreen(Pixel p) { return p.g > 180 && p.r < 80 && p.b < 80; }
// Holds at both ends of the button's gradient, 55A4FF and 2565F0.
bool IsBlue(Pixel p) { return p.b > 220 && p.r < 100; }
bool IsWhite(Pixel p) { return p.r > 240 && p.g > 240 && p.b > 240; }

int Count(const Image& picture, Rect area, bool (*matches)(Pixel)) {
  const Image part = picture.Cropped(area.min, area.Size());
  return std::ranges::count_if(part.Pixels(), matches);
}

void ExpectScene(const Image& picture) {
  // A picture of another size would make the fixed positions below meaningless. The assertion
  // leaves only this function; the calling test goes on.
  ASSERT_EQ(picture.Size(), kSize);
  const Pixel lit = picture.At(115, 215);
  const Pixel shaded = picture.At(172, 280);
  EXPECT_TRUE(IsRed(lit) && IsRed(shaded));
  // Both points are on the ball, so a difference shows that it is lit from one side and not filled
  // with a flat colour.
  EXPECT_GT(lit.r, shaded.r + 20);
  EXPECT_GT(Count(picture, kSparksArea, IsGreen), 500);
  EXPECT_GT(Count(picture, kButtonArea, IsBlue), 1000);
  EXPECT_GT(Count(picture, kButtonArea, IsWhite), 300);
}

class PictureTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  LogCapture log;
  TemporaryFolder folder;
};

TEST_F(PictureTest, WithNoDisplayShowsTheSceneAndTheOverlayOnTop) {
  NullPlatform platform{SelfContainedFolders(folder.Path())};
  HeadlessHost headless(platform, kSize, 1);
  Host& host = headless.GetHost();
  host.GetWorld().Instantiate(BuildScene);
  headless.Step();

  ExpectScene(headless.TakePicture());

  // The second button belongs to a world opened over the first. It must hide the ball in the
  // middle, while the first world's button still shows below.
  host.Open({}).Instantiate([](SceneObject& root) { AddButton(root, 0); });
  headless.Step();
  const Image covered = headless.TakePicture();
  EXPECT_EQ(Count(covered, kOverlayButtonArea, IsRed), 0);
  EXPECT_GT(Count(covered, kButtonArea, IsBlue), 1000);

  host.Close();
  headless.Step();
  EXPECT_GT(Count(headless.TakePicture(), kOverlayButtonArea, IsRed), 4000);
}

TEST_F(PictureTest, AWideWindowShowsTheSceneBetweenBarsTakesAClickAndEndsOnASignal) {
  // The extra 200 pixels make a bar of 100 on each side: the scene takes columns 100 to 369, and
  // columns 99 and 370 are the bars' nearest.
  const IVec2 wide{kSize.x + 200, kSize.y};
  const VirtualScreen screen(wide);
  std::signal(SIGTERM, SIG_DFL);  // Whatever the test was started with, as a stop to catch.
  CatchStopSignals();
  WindowHost window(SelfContainedFolders(folder.Path()), wide);
  World& world = window.GetHost().GetWorld();
  Button& button = *world.Instantiate(BuildScene).FindInChildren<Button>();

  Image picture;
  bool clicked = false;
  const Subscription onClick = button.OnClick.Subscribe([&] { clicked = true; });
  const Subscription player = world.On(Phase::Tick).Subscribe([&] {
    if (world.FrameCount() == 10) {
      picture = screen.TakePicture();
      // Column 300 of the window is column 200 of the scene, within the button's 60 to 210. A
      // click not corrected for the bar would land outside the scene.
      EXPECT_EQ(std::system("xdotool mousemove 300 400 click 1"), 0);
    }
    // The time limit ends the loop even if the click is lost; the check after Run then reports it.
    if (clicked || world.Time() > 30) kill(getpid(), SIGTERM);
  });
  window.Run();

  EXPECT_TRUE(clicked);
  ExpectScene(picture.Cropped({100, 0}, kSize));
  EXPECT_EQ(picture.At(99, 240), picture.At(370, 240));
  EXPECT_NE(picture.At(99, 240), picture.At(100, 240));
}

}  // namespace
}  // namespace smithereens
