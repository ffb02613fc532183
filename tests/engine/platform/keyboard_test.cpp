#include <gmock/gmock.h>

#include <csignal>

#include "engine/platform/host/stop_signals.h"
#include "engine/platform/host/window_host.h"
#include "support/virtual_screen.h"

namespace smithereens {
namespace {

// The key at the place of the US keyboard's G, as the X server numbers it.
constexpr std::string_view kPlaceOfG = "42";

// A real window on a real X server, whose layout changes under the game. Keys are sent by their
// place, as a keyboard sends them; the server turns them into its layout's symbols.
TEST(KeyboardTest, TheKeyAtThePlaceOfGIsGUnlessTheLayoutGivesItAnotherLatinLetter) {
  const VirtualScreen screen({270, 480});
  std::signal(SIGTERM, SIG_DFL);  // Whatever the test was started with, as a stop to catch.
  CatchStopSignals();
  const TemporaryFolder folder;
  WindowHost window(SelfContainedFolders(folder.Path()), IVec2(270, 480));
  World& world = window.GetHost().GetWorld();

  const struct {
    std::string_view layout;
    char key;
  } cases[] = {{"us", 'G'}, {"ru", 'G'}, {"gr", 'G'}, {"us -variant dvorak", 'I'}, {"us", 'G'}};
  std::vector<std::string> seen;
  std::size_t next = 0;
  int pressedAt = 0;
  const auto held = [&] {
    std::string keys;
    for (char key = 'A'; key <= 'Z'; ++key) {
      if (world.System<Input>().IsKeyHeld(key)) keys += key;
    }
    return keys;
  };
  const Subscription player = world.On(Phase::Tick).Subscribe([&] {
    const int frame = world.FrameCount();
    if (next == std::size(cases) || world.Time() > 60) return (void)kill(getpid(), SIGTERM);
    if (frame == pressedAt + 5 && pressedAt > 0) {
      seen.push_back(held());
      ASSERT_EQ(std::system(fmt::format("xdotool keyup {}", kPlaceOfG).c_str()), 0);
    } else if (frame == pressedAt + 10 && pressedAt > 0) {
      seen.push_back(held());
      pressedAt = 0;
      ++next;
    } else if (pressedAt == 0 && frame > 2) {
      ASSERT_EQ(std::system(fmt::format("setxkbmap -layout {} && xdotool keydown {}",
                                        cases[next].layout, kPlaceOfG)
                                .c_str()),
                0);
      pressedAt = frame;
    }
  });
  window.Run();

  std::vector<std::string> expected;
  for (const auto& [layout, key] : cases)
    expected.insert(expected.end(), {std::string(1, key), ""});
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace smithereens
