/*
 * Renders a UI canvas offscreen, reads the picture back and checks single pixels or counts of
 * them. A test adds graphics under the root and calls Draw, which runs a frame, renders and
 * replaces the stored picture that At and Count look at. Positions are in canvas units, 1080 by
 * 1920 with y upwards, while the picture has half that many pixels each way. Later tests take
 * files away from the assets folder to see what is logged and what is still drawn.
 */
#include "engine/particles/particle_system.h"
#include "engine/platform/host/display.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_renderer.h"
#include "support/ui_test.h"

namespace smithereens {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares all four channels at once; 0.02 is about five steps of an 8-bit channel.
MATCHER_P(LooksLike, color, "") { return glm::distance(ToColor(arg), color) < 0.02f; }

// On black.
class UiDrawing : public UiTest {
 protected:
  explicit UiDrawing(const std::filesystem::path& assetsFolder = Assets().Folder())
      : assets(world.AddSystem<Assets>(assetsFolder)) {
    AddImage({{0, 0}, {1080, 1920}}, PanelStyle{{kBlack}});
  }

  ImageGraphic& AddImage(Rect rect, Skin skin) {
    auto& image = AddBlock(root, rect).Get<ImageGraphic>();
    image.skin = std::move(skin);
    return image;
  }

  // The frame comes first so that changes made by the test reach the graphics before they are
  // drawn. At and Count show the last Draw, not the current state of the scene.
  void Draw() {
    Frames(1);
    renderer.Draw();
    frame = renderer.ReadBack();
  }

  // Halves canvas units to pixels and flips y, as the picture's rows run from the top: in a
  // picture 960 high, (300, 296) is column 150, row 959 - 148 = 811.
  Pixel At(int x, int y) const { return frame.At(x / 2, frame.Height() - 1 - y / 2); }

  // Counts exact matches only, so blended edge pixels are left out.
  int Count(Color color) const { return std::ranges::count(frame.Pixels(), ToPixel(color)); }

  const Assets& assets;  // Before the renderer, which reads its shaders there.
  Display display{Display::Kind::Offscreen};
  Renderer renderer{world};
  UiRenderer ui{world, renderer};
  Image frame;
};

TEST_F(UiDrawing, APressedButtonSinksIntoItsLip) {
  auto& face = AddImage({{100, 100}, {500, 300}}, PanelStyle{{kWhite}, 40, 6, kBlue, 24, kRed});
  face.Object().Add<Button>().targetGraphic = face;
  Draw();
  // Inside the rectangle but outside its rounded corner: the arc's centre is (140, 140), about 54
  // away, and the radius is 40.
  EXPECT_THAT(At(102, 102), LooksLike(kBlack));
  EXPECT_THAT(At(300, 296), LooksLike(kBlue));
  EXPECT_THAT(At(300, 200), LooksLike(kWhite));
  EXPECT_THAT(At(300, 120), LooksLike(kRed));

  Press({300, 200});
  Draw();
  // The face has moved down over its lip: the backdrop shows where the top border was, and white
  // where the lip was.
  EXPECT_THAT(At(300, 296), LooksLike(kBlack));
  EXPECT_THAT(At(300, 120), LooksLike(kWhite));
}

TEST_F(UiDrawing, OnlyAnOpaquePanelOverTheWholeScreenSparesTheScene) {
  // The fixture's black backdrop covers the whole screen and would spare the scene by itself.
  root.Children().front()->SetActive(false);
  bool isSpared = false;
  const Subscription watching =
      renderer.OnPrepareOverlay.Subscribe([&](bool& isCovered) { isSpared = isCovered; });
  const auto spares = [&](Rect rect, PanelStyle style, float alpha = 1) {
    SceneObject& panel = AddImage(rect, style).Object();
    panel.Add<CanvasGroup>().alpha = alpha;
    Draw();
    // Removed so that the next case is judged alone; the picture already read back stays valid for
    // At.
    panel.Destroy();
    return isSpared;
  };
  const Rect whole{{0, 0}, {1080, 1920}};
  EXPECT_TRUE(spares(whole, {{kRed}}));
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  EXPECT_FALSE(spares(whole, {{kRed}}, 0.9f)) << "fading";
  EXPECT_FALSE(spares(whole, {{kRed, kClear}})) << "clear at one end";
  EXPECT_FALSE(spares(whole, {{kRed}, 40})) << "rounded";
  // Two canvas units are one pixel here.
  EXPECT_FALSE(spares({{0, 2}, whole.max}, {{kRed}})) << "a pixel short";
}

TEST_F(UiDrawing, GroupsMultiplyAlphaAndClipsCut) {
  SceneObject& window = AddRect(root, {{0, 0}, {400, 400}});
  window.Add<CanvasGroup>().alpha = 0.5f;
  window.Add<RectClip>();
  AddBlock(window, {{0, 0}, {800, 800}}).Add<CanvasGroup>().alpha = 0.5f;
  Draw();
  // The nested groups give 0.5 * 0.5 = 0.25 of white over black. The block is 800 wide, so only
  // the clip at 400 keeps the next point black.
  EXPECT_THAT(At(398, 398), LooksLike(Color(0.25f, 0.25f, 0.25f, 1)));
  EXPECT_THAT(At(402, 398), LooksLike(kBlack));
}

TEST_F(UiDrawing, AFillShowsItsShare) {
  auto& image = AddImage({{100, 100}, {500, 500}}, PanelStyle{});
  for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial}) {
    for (const float amount : {0.f, 0.125f, 0.5f, 0.625f, 1.f}) {
      image.fillMethod = method;
      image.fillAmount = amount;
      Draw();
      // The image is 400 units square, so 200 by 200 pixels; an eighth is 5000 of them. The
      // tolerance of 200 allows for pixels along the cut.
      EXPECT_NEAR(Count(kWhite), 200 * 200 * amount, 200) << amount;
    }
  }
  image.fillAmount = 0.25f;
  Draw();
  // The fill is still radial from the loop, and its first quarter is the upper right one.
  EXPECT_THAT(At(400, 400), LooksLike(kWhite));
}

TEST_F(UiDrawing, TextIsOutlinedAndSharpAtEverySize) {
  auto& text = AddRect(root, {{0, 0}, {1080, 1920}}).Add<TextGraphic>();
  text.SetText("I");
  text.style = {.outline = 0.13f, .outlineColor = kRed};
  for (const float size : {60.f, 1200.f}) {
    text.fontSize = size;
    Draw();
    EXPECT_THAT(At(540, 960), LooksLike(kWhite));
    int blurred = 0;
    int outline = 0;
    // Steps of two units visit each pixel column once.
    for (int x = 0; x < 1080; x += 2) {
      const Color color = ToColor(At(x, 960));
      outline += color == kRed;
      blurred += color != kRed && color != kWhite && color != kBlack;
    }
    EXPECT_NEAR(outline, 0.11f * size, 3);
    // The row crosses four edges, black to red, red to white and back again, which leaves about
    // one mixed pixel for each at either size.
    EXPECT_LE(blurred, 4);
  }
}

TEST_F(UiDrawing, TexturesAreUprightAndLinesKeepTheirPlaceInTheOrder) {
  Image photo({2, 2}, ToPixel(kBlue));
  photo.At(0, 0) = ToPixel(kRed);
  AddRect(root, {{0, 0}, {400, 400}}).Add<RawImage>().texture = Texture(photo);
  auto& line = root.AddChild("Line").Add<LineRenderer>();
  // These points are screen pixels, two canvas units each: the line lies at y = 40 and runs to x =
  // 800, over the photo and then under the panel added after it.
  line.positions = {{0, 20, 0}, {400, 20, 0}};
  line.width = 10;
  AddImage({{600, 0}, {700, 100}}, PanelStyle{{kRed}});
  Draw();
  EXPECT_THAT(At(20, 380), LooksLike(kRed));
  EXPECT_THAT(At(20, 80), LooksLike(kBlue));
  EXPECT_THAT(At(200, 40), LooksLike(kWhite));
  EXPECT_THAT(At(650, 40), LooksLike(kRed));
}

TEST_F(UiDrawing, ParticlesAreDrawnInCanvasUnitsAndFadeWithTheirGroup) {
  const Mesh triangle{{{.position{-1, -1, 0}}, {.position{0, 1, 0}}, {.position{1, -1, 0}}},
                      {0, 1, 2}};
  SceneObject& emitter = AddRect(root, {{400, 400}, {600, 600}});
  emitter.Add<CanvasGroup>().alpha = 0.5f;
  emitter
      .Add<ParticleSystem>(ParticleSettings{.mesh = std::make_shared<Mesh>(triangle),
                                            .local = true,
                                            .angle{0, 0},
                                            .size{100, 100},
                                            .colors{kRed}})
      .Emit(1);
  Draw();
  // The mesh reaches one unit from its centre, so at size 100 it spans 400 to 600 around (500,
  // 500). Sizes taken as pixels would reach down to 300 and colour the second point too.
  EXPECT_THAT(At(500, 420), LooksLike(Color(0.5f, 0, 0, 1)));
  EXPECT_THAT(At(500, 380), LooksLike(kBlack));
}

TEST_F(UiDrawing, PanelsSpritesAndTextShareADrawCallAndOutlastAFullAtlas) {
  Draw();
  const int callsBefore = renderer.Stats().drawCalls;
  for (float y = 0; y < 1000; y += 100) {
    AddImage({{0, y}, {100, y + 100}}, PanelStyle{{kWhite}, 30, 6});
    AddImage({{100, y}, {200, y + 100}}, Sprite("icons/coin.svg"));
    AddRect(root, {{200, y}, {400, y + 100}}).Add<TextGraphic>().SetText("520");
  }
  Draw();
  // Thirty more graphics of three kinds must all join the batch that already draws the backdrop.
  EXPECT_EQ(renderer.Stats().drawCalls, callsBefore);

  auto& large = AddImage({{0, 0}, {1900, 1900}}, Sprite("icons/heart.svg"));
  Draw();
  // A copy, since each Draw replaces the frame.
  const Image expected = frame;
  // Pictures this large crowd the atlas; the heart comes last again, so it has to match its first
  // drawing even if it lost its place meanwhile.
  for (const char* icon : {"gift", "shop", "lock", "hand", "ad", "heart"}) {
    large.skin = Sprite(fmt::format("icons/{}.svg", icon));
    Draw();
  }
  EXPECT_TRUE(std::ranges::equal(frame.Pixels(), expected.Pixels(), [](Pixel a, Pixel b) {
    return glm::distance(ToColor(a), ToColor(b)) < 0.1f;
  }));
}

TEST_F(UiDrawing, APictureThatCannotBeLoadedIsLoggedOnceAndTheRestIsDrawn) {
  const LogCapture log;
  AddImage({{0, 0}, {500, 500}}, Sprite("config/levels.json"));
  AddImage({{500, 0}, {1000, 500}}, PanelStyle{{kRed}});
  for (int round = 0; round < 3; ++round) Draw();
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("config/levels.json")));
  EXPECT_THAT(At(750, 250), LooksLike(kRed));
}

// The assets but the font, as if it were lost after the start's check.
struct ShadersAlone {
  ShadersAlone() { copy(Assets().Folder() / "shaders", folder.Path() / "shaders"); }

  TemporaryFolder folder;
};

// The order of the bases matters: ShadersAlone is built first, so the folder exists and holds the
// shaders before UiDrawing opens its assets and renderer there.
class UiDrawingWithoutTheFont : private ShadersAlone, public UiDrawing {
 protected:
  UiDrawingWithoutTheFont() : UiDrawing(folder.Path()) {}

  // A folder of the installed assets, as it was.
  void BringBack(std::string_view lost) { copy(Assets().Folder() / lost, folder.Path() / lost); }
};

// And an icon: each is told once, and drawn once it can be read again, as when the machine had no
// file to spare for a moment.
TEST_F(UiDrawingWithoutTheFont, ItIsLoggedOnceAndTheRestIsDrawnUntilItIsBack) {
  const LogCapture log;
  AddRect(root, {{0, 500}, {1080, 1920}}).Add<TextGraphic>().SetText("I");
  AddImage({{0, 0}, {500, 500}}, Sprite("icons/coin.svg"));
  AddImage({{500, 0}, {1000, 500}}, PanelStyle{{kRed}});
  for (int round = 0; round < 3; ++round) Draw();
  EXPECT_THAT(log.errors,
              testing::UnorderedElementsAre(testing::HasSubstr("fonts/Quicksand-Bold.ttf"),
                                            testing::HasSubstr("icons/coin.svg")));
  EXPECT_THAT(At(750, 250), LooksLike(kRed));
  EXPECT_THAT(At(540, 1210), LooksLike(kBlack));
  EXPECT_THAT(At(250, 250), LooksLike(kBlack));

  for (const char* lost : {"fonts", "icons"}) BringBack(lost);
  // Gives the lost files time to be tried again; drawing at once is not promised.
  Seconds(1);
  Draw();
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_THAT(At(540, 1210), testing::Not(LooksLike(kBlack)));
  EXPECT_THAT(At(250, 250), testing::Not(LooksLike(kBlack)));
}

}  // namespace
}  // namespace smithereens
