/*
 * Ties each command of a script to the code that carries it out. The handlers share one signature
 * and read their arguments by index, counted from the word after the command's name, then mostly
 * pass them on to HeadlessGame or to the attack code. The table at the end pairs every handler
 * with its usage text, and Commands() hands it out, also for the program's help.
 */
#include <cctype>

#include "engine/base/error.h"
#include "engine/platform/sdk/house_ad_sdk.h"
#include "playtest/attack.h"
#include "playtest/headless_game.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/state.h"
#include "services/ads/mediation/ad_kinds.h"
#include "services/ads/mediation/ads_loader.h"

namespace smithereens {
namespace {

void Wait(HeadlessGame& game, const Arguments& line) { game.Wait(line.Seconds(0)); }
void Tap(HeadlessGame& game, const Arguments& line) { game.Tap(line.Place(0)); }
void Click(HeadlessGame& game, const Arguments& line) { game.Click(line.Word(0)); }
void Shot(HeadlessGame& game, const Arguments& line) { game.Shot(line.Word(0)); }

// An attack that the puppet may survive.
void Fight(HeadlessGame& game, const Arguments& line) { AttackFor(game, line.Seconds(0)); }

void Drag(HeadlessGame& game, const Arguments& line) {
  game.Drag(line.Place(0), line.Place(2), line.Seconds(4));
}

void Press(HeadlessGame& game, const Arguments& line) { game.Press(line.Place(0)); }
void Move(HeadlessGame& game, const Arguments& line) { game.MoveTo(line.Place(0)); }
void Release(HeadlessGame& game, const Arguments&) { game.Release(); }

void Key(HeadlessGame& game, const Arguments& line) {
  const std::string& word = line.Word(0);
  // Unsigned, because std::isalnum and std::toupper are undefined for a negative char.
  const unsigned char key = word.front();
  if (word.size() > 1 || !std::isalnum(key)) throw Error("\"{}\" is not a letter or a digit", word);
  game.PressKey(static_cast<char>(std::toupper(key)));
}

// Closes the game as its window would be, and launches it again on the same data.
void Relaunch(HeadlessGame& game, const Arguments&) { game.Restart(); }

void Focus(HeadlessGame& game, const Arguments& line) {
  // OneOf gives the index of the word that matched, so "on" is 0 and "off" is 1.
  game.SetFocus(line.OneOf(0, {"on", "off"}) == 0);
}

void Ads(HeadlessGame& game, const Arguments& line) {
  using enum HouseAdSdk::Outcome;
  // In the order of the words given to OneOf below, whose index picks the outcome; change both
  // together.
  constexpr HouseAdSdk::Outcome kOutcomes[] = {Show, NeverLoad, FailToDisplay};
  auto& sdk = game.Get<HouseAdSdk>();
  // Has to be set before the loads below are started, since they are meant to meet the new
  // outcome.
  sdk.outcome = kOutcomes[line.OneOf(0, {"ok", "none", "fail"})];
  if (sdk.outcome != NeverLoad) return;

  // Starting a load that never ends drops what is loaded, without the error that a failure logs.
  for (const TypeId kind : {TypeOf<InterstitialAds>(), TypeOf<RewardedAds>()}) {
    auto& loader = game.Director().AppContainer().Resolve<IAdsLoader>(kind);
    if (loader.HasAds()) loader.Load();
  }
}

constexpr Command kCommands[] = {
    {"start", Start},
    {"relaunch", Relaunch},
    {"wait S", Wait},
    {"tap X Y", Tap},
    {"drag X1 Y1 X2 Y2 S", Drag},
    {"press X Y", Press},
    {"grab BONE", Grab},
    {"move X Y", Move},
    {"release", Release},
    {"key K", Key},
    {"click NAME", Click},
    {"focus on|off", Focus},
    {"ads ok|none|fail", Ads},
    {"use weapon|character|location|coins ID", Use},
    {"attack S", Attack},
    {"fight S", Fight},
    {"resume", Resume},
    {"monkey S", Monkey},
    {"expect FIELD OP VALUE", ExpectState},
    {"await FIELD OP VALUE S", AwaitState},
    {"keep FIELD OP VALUE S", KeepState},
    {"state", PrintState},
    {"shot FILE", Shot},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

}  // namespace smithereens
