/*
 * Plays weighted random moves for a given time of play. RandomPlayer draws a move, writes it as a
 * line of a script and runs that line through Play, so the log holds just what was executed. Time
 * is counted by a subscription to the game's AfterFrame, whichever move lets the frames run.
 * Between stretches of moves the player restores focus and resumes play, and at the end it puts
 * the ads back to working.
 */
#include "playtest/monkey.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_probe.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/watchdog.h"

namespace smithereens {
namespace {

constexpr double kResumePeriod = 20;  // Seconds.

// So that the photo picker has something to offer.
void ProvidePhoto(HeadlessGame& game) {
  const std::filesystem::path folder = game.DataFolder() / "Pictures";
  // False if the folder is already there, so a later monkey on the same data leaves it as it is.
  if (!std::filesystem::create_directories(folder)) return;
  Image({90, 160}, {230, 160, 120, 255}).SavePng(folder / "monkey.png");
}

class RandomPlayer {
 public:
  // The seed fills the upper half of the random seed and the frame count the lower: seed 1 at
  // frame 100 gives 4294967396. Two monkeys in one script thus start from different seeds.
  explicit RandomPlayer(HeadlessGame& game)
      : _game(game),
        _random(game.Seed() << 32 | game.GetWorld().FrameCount()),
        _counting(game.AfterFrame.Subscribe([this] { _time += kFrameTime; })) {}

  void Run(double seconds) {
    // Runs at least once, so even 0 seconds end with focus and a resumed game.
    do {
      // A move is never cut short, so a stretch may overrun its pause, and the next period counts
      // from where the time then stands.
      const double pause = std::min(_time + kResumePeriod, seconds);
      while (_time < pause) MakeMove();
      // Has to come before the resume, which waits for a HUD that takes no input without focus.
      Play("focus on");
      Play("resume");
    } while (_time < seconds);
    Play("ads ok");
  }

 private:
  struct Move {
    int weight;
    void (RandomPlayer::*make)();
  };

  void MakeMove() {
    static constexpr Move kMoves[] = {
        {24, &RandomPlayer::Click},   {6, &RandomPlayer::DoubleClick}, {10, &RandomPlayer::Tap},
        {10, &RandomPlayer::Drag},    {4, &RandomPlayer::Interrupt},   {12, &RandomPlayer::Wait},
        {10, &RandomPlayer::Fight},   {2, &RandomPlayer::PressKey},    {2, &RandomPlayer::LookAway},
        {2, &RandomPlayer::ChangeAds}};
    int total = 0;
    for (const Move& move : kMoves) total += move.weight;
    // The weights add up to 82, so the lot is from 0 to 81. A lot of 25 less 24 leaves 1, less 6
    // falls below 0, and DoubleClick is made.
    int lot = _random.Range(0, total);
    for (const Move& move : kMoves) {
      if ((lot -= move.weight) < 0) return (this->*move.make)();
    }
  }

  void Click() { Play("tap {}", AnyButton()); }
  void Tap() { Play("tap {}", AnyPlace()); }
  void Wait() { Play("wait {:.2f}", AnyDuration(3)); }
  void PressKey() { Play("key {}", OneOf({"R", "G", "G", "X"})); }
  void ChangeAds() { Play("ads {}", OneOf({"ok", "ok", "ok", "none", "fail"})); }

  void DoubleClick() {
    // Chosen once, so that the second tap lands on the same spot even if the first has moved or
    // closed the button.
    const std::string button = AnyButton();
    Play("tap {}", button);
    Play("tap {}", button);
  }

  void Drag() {
    const std::string from = AnyPlace();
    const std::string to = AnyPlace();
    Play("drag {} {} {:.2f}", from, to, AnyDuration(1.5f));
  }

  // Something else happens while the finger is down.
  void Interrupt() {
    Play("press {}", _random.Chance(0.5f) ? AnyButton() : AnyPlace());
    Wait();
    _random.Chance(0.5f) ? LookAway() : PressKey();
    Play("release");
  }

  void Fight() {
    // Where the HUD takes no input, an attack would only let its time run out.
    if (HudTakesInput(_game)) Play("fight {:.2f}", _random.Range(0.2f, 8.f));
  }

  void LookAway() {
    Play("focus off");
    _random.Chance(0.5f) ? Wait() : Tap();
    Play("focus on");
  }

  std::string AnyButton() {
    const std::vector<Ref<Button>> buttons = FindClickableButtons(_game.GetHost().FrontWorld());
    if (buttons.empty()) return AnyPlace();
    const SceneObject& button = buttons[AnyIndex(buttons.size())]->Object();
    const Vec2 place = glm::clamp(_game.PlaceOf(ScreenCenter(button)), 0.f, 1.f);
    // The name after the # is for whoever reads the log.
    return fmt::format("{:.3f} {:.3f}  # {}", place.x, place.y, button.Name());
  }

  std::string AnyPlace() {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and the two numbers could change places between compilers.
    const float x = _random.Value();
    return fmt::format("{:.3f} {:.3f}", x, _random.Value());
  }

  // Mostly short, to land in the middle of animations.
  float AnyDuration(float longest) { return longest * std::pow(_random.Value(), 3.f); }
  int AnyIndex(std::size_t count) { return _random.Range(0, static_cast<int>(count)); }

  // A word given more than once is likelier: of "ok", "ok", "ok", "none", "fail", ok comes up
  // three times in five.
  std::string_view OneOf(std::initializer_list<std::string_view> words) {
    return words.begin()[AnyIndex(words.size())];
  }

  template <class... Args>
  void Play(fmt::format_string<Args...> format, Args&&... args) {
    // The rounded text is what gets run, so a replay from the log uses the same numbers to the
    // last digit.
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    LogInfo("monkey: {}", line);
    try {
      RunLine(_game, line);
    } catch (const std::exception& error) {
      throw Error("after {:.1f} s, in \"{}\": {}", _time, line, error.what());
    }
  }

  HeadlessGame& _game;
  RandomSource _random;  // Not the world's, so that a replay meets the same chances.
  double _time = 0;      // Seconds, with focus or without.
  // Declared after _time, which its callback writes, and so destroyed before it.
  Subscription _counting;
};

}  // namespace

void Monkey(HeadlessGame& game, const Arguments& line) {
  const double seconds = line.Seconds(0);
  ProvidePhoto(game);
  const Watchdog watchdog(game);
  RandomPlayer(game).Run(seconds);
}

}  // namespace smithereens
