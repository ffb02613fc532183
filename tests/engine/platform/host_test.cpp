/*
 * Tests the host, which runs the game's world and at most one overlay above it, together with the
 * window input that feeds it and the limiter that paces it. Input and focus changes are posted
 * first and take effect in the next frame. Witness components in both worlds then write what
 * reached them into a shared diary, which is compared after each frame. The window tests build on
 * the same fixture and send raw SDL events, so they cover the way from event to game.
 */
#include "engine/platform/host/host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/platform/host/frame_limiter.h"
#include "engine/platform/host/window_input.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;
using Diary = std::vector<std::string>;

// Writes down the focus changes and the finger that its world sees.
class Witness final : public Component {
 public:
  Witness(Diary& diary, std::string name) : _diary(diary), _name(std::move(name)) {}

  void OnCreate() override {
    Listen(GetWorld().System<Input>().OnPointer, [this](const PointerEvent& event) {
      // Indexed by the event's kind, so the order must match that of the enumerators.
      constexpr const char* kVerbs[] = {"press", "move", "release", "wheel"};
      Note(fmt::format("{} {:.0f},{:.0f}", kVerbs[static_cast<int>(event.kind)], event.position.x,
                       event.position.y));
    });
  }

  void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnDestroy() override { Note("gone"); }

 private:
  void Note(std::string_view what) { _diary.push_back(fmt::format("{} {}", _name, what)); }

  Diary& _diary;
  std::string _name;
};

// Being an Owner itself, the fixture can be named as the owner of the overlay's result callback.
class HostTest : public testing::Test, public Owner {
 protected:
  HostTest() { game.CreateObject("Witness").Add<Witness>(diary, "game"); }

  World& OpenOverlay() {
    World& overlay = host.Open({*this, [this] { diary.push_back("result"); }});
    overlay.CreateObject("Witness").Add<Witness>(diary, "overlay");
    return overlay;
  }

  // What happened since the last call, after one more frame.
  Diary AfterFrame() {
    host.Frame(kFrameTime);
    return std::exchange(diary, {});
  }

  // Declared before the host, so it outlives the worlds, whose witnesses still write to it when
  // they are destroyed.
  Diary diary;
  TemporaryFolder folder;
  NullPlatform platform{SelfContainedFolders(folder.Path())};
  Host host{platform, 1};
  World& game = host.GetWorld();
};

TEST_F(HostTest, WithoutFocusTheFingerLiftsAndTheGameStandsStill) {
  host.SetFocus(true);
  host.Post({Kind::Press, {1, 2}});
  EXPECT_THAT(AfterFrame(), ElementsAre("game press 1,2"));

  host.SetFocus(false);
  host.Post({Kind::Press, {3, 4}});
  // The answer is ready from the start, so what holds the request back is the missing focus.
  platform.http.answers["http://a"] = "b";
  const Task<std::string> request = platform.http.Get({.url = "http://a"});
  // The finger is lifted where it was last seen, at 1,2, and the press made without focus is
  // dropped.
  EXPECT_THAT(AfterFrame(), ElementsAre("game blur", "game release 1,2"));
  // The world did not run in the second frame.
  EXPECT_EQ(game.FrameCount(), 1);
  EXPECT_FALSE(request.IsDone());

  host.SetFocus(true);
  EXPECT_THAT(AfterFrame(), ElementsAre("game focus"));
  EXPECT_TRUE(request.IsDone());
}

TEST_F(HostTest, TheOverlayTakesOverUntilItClosesAndFocusPrecedesItsResult) {
  // Opens the overlay from within the game's own first tick, so the switch happens in the middle
  // of a frame.
  const Subscription opener = game.On(Phase::Tick).Subscribe([this] {
    if (game.FrameCount() == 1) OpenOverlay();
  });
  host.Post({Kind::Press, {1, 2}});
  EXPECT_THAT(AfterFrame(), ElementsAre("game press 1,2", "game blur", "game release 1,2"));
  // Refused while another overlay is open.
  EXPECT_THROW(OpenOverlay(), Error);

  host.Post({Kind::Press, {3, 4}});
  EXPECT_THAT(AfterFrame(), ElementsAre("overlay press 3,4"));

  const Subscription closer = host.FrontWorld().On(Phase::Tick).Subscribe([this] { host.Close(); });
  // The overlay's world is gone before the game hears anything, and the game has its focus back by
  // the time it receives the result.
  EXPECT_THAT(AfterFrame(), ElementsAre("overlay gone", "game focus", "result"));
  EXPECT_EQ(game.FrameCount(), 1);
  EXPECT_FALSE(host.IsOpen());
}

TEST_F(HostTest, TheWindowsFocusStopsTheOverlayAndNeverWakesTheGameBeneathIt) {
  const World& overlay = OpenOverlay();
  host.SetFocus(false);
  EXPECT_THAT(AfterFrame(), ElementsAre("game blur", "overlay blur"));
  EXPECT_EQ(overlay.FrameCount(), 0);
  host.SetFocus(true);
  // The game stays blurred, as the overlay still covers it.
  EXPECT_THAT(AfterFrame(), ElementsAre("overlay focus"));
}

TEST_F(HostTest, AFileDroppedFromAnotherWindowGivesItsResultWhenFocusReturns) {
  Listen(host.OnFileDropped, [this](const std::filesystem::path& file) {
    diary.push_back(file);
    host.Close();
  });
  // Without an overlay the file is ignored and does not appear later either.
  host.DropFile("too early.png");
  OpenOverlay();
  host.SetFocus(false);
  host.DropFile("face.png");
  // The drop is handled, and the overlay closed, without focus; the result waits for the focus to
  // return.
  EXPECT_THAT(AfterFrame(), ElementsAre("game blur", "overlay blur", "face.png", "overlay gone"));
  host.SetFocus(true);
  EXPECT_THAT(AfterFrame(), ElementsAre("game focus", "result"));
}

// A window of 1000 x 800 units at two pixels each, so a viewport of 900 x 1600 from x = 550.
class WindowInputTest : public HostTest {
 protected:
  WindowInputTest() {
    // With this off, a second finger is to be ignored.
    platform.performance.multiTouchEnabled = false;
    input.SetLayout({1000, 800}, Viewport::Within({2000, 1600}));
  }

  void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    input.Handle({.button = {.type = type, .which = which, .button = button, .x = x, .y = y}});
  }

  // SDL gives touches as fractions of the window, so 0.5 across is pixel 1000, or 450 within the
  // viewport.
  void Touch(Uint32 type, SDL_FingerID id, float x) {
    input.Handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5f}});
  }

  WindowInput input{host, platform.performance};
};

TEST_F(WindowInputTest, TheMouseLandsInViewportPixelsAndStaysThere) {
  EXPECT_EQ(game.ScreenSize(), IVec2(900, 1600));
  // Pixel 200 lies in the left bar, so this press is ignored, and so is the release that follows
  // inside the viewport.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 400);
  Mouse(SDL_MOUSEBUTTONUP, 500, 400);
  Mouse(SDL_MOUSEBUTTONDOWN, 500, 400, 0, SDL_BUTTON_RIGHT);
  EXPECT_THAT(AfterFrame(), IsEmpty());

  Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
  Mouse(SDL_MOUSEBUTTONUP, 2000, 100);
  // 300 units are pixel 600, less 550 gives 50. Y runs upwards: 1600 - 200 = 1400. The release
  // outside is held to the right edge at 900.
  EXPECT_THAT(AfterFrame(), ElementsAre("game press 50,1400", "game release 900,1400"));
}

TEST_F(WindowInputTest, AMousePressesLateUnlessItIsDragged) {
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
  // Two units are too few for a drag, so the press goes on waiting.
  input.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 302, .y = 100}});
  input.Update(50);
  EXPECT_THAT(AfterFrame(), IsEmpty());
  input.Update(90);
  Mouse(SDL_MOUSEBUTTONUP, 300, 100);
  EXPECT_THAT(AfterFrame(), ElementsAre("game press 50,1400", "game release 50,1400"));

  Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
  // Twenty units count as a drag, which sends the press at once, and from where the button went
  // down.
  input.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 320, .y = 100}});
  EXPECT_THAT(AfterFrame(), testing::Contains("game press 50,1400"));
}

TEST_F(WindowInputTest, TouchesAndTheMouseAreOneFinger) {
  // SDL also reports touches as mouse events marked with this id; counting them would press twice.
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_TOUCH_MOUSEID);
  Touch(SDL_FINGERDOWN, 7, 0.5f);
  Touch(SDL_FINGERDOWN, 8, 0.6f);
  Touch(SDL_FINGERMOTION, 8, 0.7f);
  Touch(SDL_FINGERUP, 8, 0.7f);
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
  Mouse(SDL_MOUSEBUTTONUP, 300, 100);
  Touch(SDL_FINGERUP, 7, 0.4f);
  // The first finger holds its place until it lifts; the second finger and the mouse leave no
  // trace.
  EXPECT_THAT(AfterFrame(), ElementsAre("game press 450,800", "game release 250,800"));
}

TEST_F(WindowInputTest, AReleaseMissedWithoutFocusDoesNotKeepTheFinger) {
  Touch(SDL_FINGERDOWN, 7, 0.5f);
  for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    input.Handle({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  // Had finger 7 been kept after its release was missed, this one would be turned away.
  Touch(SDL_FINGERDOWN, 8, 0.4f);
  EXPECT_THAT(AfterFrame(), ElementsAre("game blur", "game focus", "game press 250,800"));
}

// The key that the game sees is the Latin letter or digit that the layout gives, and otherwise
// the one at the key's place; a key lets go of what it pressed.
TEST_F(WindowInputTest, KeysAreLatinLettersOrDigitsOnEveryLayout) {
  const auto key = [&](Uint32 type, SDL_Keycode symbol, SDL_Scancode place) {
    input.Handle({.key = {.type = type, .keysym = {.scancode = place, .sym = symbol}}});
  };
  const struct {
    // For letters beyond ASCII, SDL gives the character's Unicode code point.
    SDL_Keycode symbol;
    SDL_Scancode place;
    char held;  // None: '\0'.
  } cases[] = {
      {SDLK_g, SDL_SCANCODE_G, 'G'},          // A US layout.
      {0x43F, SDL_SCANCODE_G, 'G'},           // Cyrillic.
      {0x3B3, SDL_SCANCODE_G, 'G'},           // Greek.
      {SDLK_i, SDL_SCANCODE_G, 'I'},          // Dvorak, which is Latin too.
      {SDLK_r, SDL_SCANCODE_O, 'R'},          // Likewise.
      {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},  // French, where digits need the shift.
      {0x5E2, SDL_SCANCODE_0, '0'},           // Hebrew, at a digit's place.
      {SDLK_SPACE, SDL_SCANCODE_SPACE, '\0'},
      {0x438, SDL_SCANCODE_SEMICOLON, '\0'},  // A letter where a US keyboard has none.
  };
  for (const auto& [symbol, place, held] : cases) {
    SCOPED_TRACE(fmt::format("{:#x} at {}", symbol, static_cast<int>(place)));
    key(SDL_KEYDOWN, symbol, place);
    AfterFrame();
    const Input& keys = game.System<Input>();
    // In the cases without a key, each of the five must read as up.
    for (const char letter : std::string_view("GIR10")) {
      EXPECT_EQ(keys.IsKeyHeld(letter), letter == held) << letter;
    }
    // The release names another symbol than the press, so it has to be matched by the key's place.
    key(SDL_KEYUP, SDLK_g, place);  // The layout changed while the key was down.
    AfterFrame();
    EXPECT_FALSE(keys.IsKeyHeld(held));
  }
}

// The game's part of a window is portrait, centred, and no larger than the graphics driver draws;
// bars fill the rest.
TEST(ViewportTest, IsPortraitCentredAndNoLargerThanTheDriverDraws) {
  const struct {
    IVec2 window;
    int largest;
    IVec2 origin, size;
  } cases[] = {
      {{540, 960}, 16384, {0, 0}, {540, 960}},
      {{1000, 960}, 16384, {230, 0}, {540, 960}},      // Wide: bars beside it.
      {{540, 2000}, 16384, {0, 370}, {540, 1260}},     // Tall: 9:21 at most.
      {{3840, 2160}, 2048, {1344, 56}, {1152, 2048}},  // A maximised window on a small driver.
      {{2160, 3840}, 2048, {504, 896}, {1152, 2048}},
      {{2160, 3840}, 4096, {0, 0}, {2160, 3840}},
  };
  for (const auto& [window, largest, origin, size] : cases) {
    SCOPED_TRACE(fmt::format("{} x {} within {}", window.x, window.y, largest));
    // The view is 9:16 or taller. At a height of 960 it is 540 wide, leaving (1000 - 540) / 2 =
    // 230 on each side; a limit of 2048 in height allows 1152 in width.
    const Viewport viewport = Viewport::Within(window, largest);
    EXPECT_EQ(viewport.origin, origin);
    EXPECT_EQ(viewport.size, size);
  }
}

TEST(FrameLimiterTest, HoldsTheRateDespiteLateWakeUpsAndDoesNotRaceAfterAStall) {
  VirtualClock clock;
  // Each sleep runs 2 ms over, as real ones tend to.
  FrameLimiter limiter(clock, [&](double seconds) { clock.Advance(seconds + 0.002); });
  for (int frame = 0; frame < 600; ++frame) {
    // The frame's own work takes 0, 5 or 10 ms in turn.
    clock.Advance(frame % 3 * 0.005);
    ASSERT_FLOAT_EQ(limiter.WaitForFrame(60), kFrameTime);
  }
  // Were each late waking passed on, 600 frames would end 1.2 seconds behind.
  EXPECT_NEAR(clock.Uptime(), 10, 0.003);

  clock.Advance(1);
  // A stall is reported at its true length, not as one ordinary frame.
  EXPECT_NEAR(limiter.WaitForFrame(60), 1, 0.003);
  const double afterStall = clock.Uptime();
  limiter.WaitForFrame(60);
  // The next frame takes its full time; the sixty that were missed are not made up for.
  EXPECT_GE(clock.Uptime() - afterStall, kFrameTime);
}

}  // namespace
}  // namespace smithereens
