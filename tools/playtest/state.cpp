/*
 * Gathers values from the game's services and scene objects into one flat JSON object, and lets a
 * script print it or test a field of it. PrintState writes the whole object; ExpectState,
 * AwaitState and KeepState go through ReadField and Holds, which compare one field with the
 * operator and value on the line. Nothing is cached, so each look reads the game afresh. Which
 * fields exist depends on the scene and the puppet, and asking for an absent one throws.
 */
#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "core/helpers/enum_utility.h"
#include "core/windows/window_service.h"
#include "engine/base/error.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/ui/layout/canvas.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/watchdog.h"
#include "progression/characters/character_manager.h"
#include "progression/experience/experience_service.h"
#include "progression/locations/location_manager.h"
#include "progression/money/money_service.h"
#include "puppet/behaviours/movement.h"
#include "puppet/behaviours/puppet_animator.h"
#include "puppet/body/body_fragment.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/face/speech.h"
#include "puppet/grabbing/puppet_hold.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "screens/hud/hud_widgets.h"
#include "services/consent/gdpr_window.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {
namespace {

using Json = nlohmann::ordered_json;

// To four decimals, so that a script can expect exactly what `state` prints.
double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

// Empty while there is none.
std::string_view VisibleWindow(HeadlessGame& game) {
  // Outside the Game scene the window service is not asked, and GdprWindow is the only window
  // looked for.
  if (!IsInGame(game)) return game.Find<GdprWindow>() ? TypeOf<GdprWindow>()->name : "";
  const TypeId top = game.Get<WindowService>().Top();
  return top ? top->name : "";
}

void ReadPlay(HeadlessGame& game, Json& state) {
  using EnumUtility::GetName;
  const auto& weapons = game.Get<IWeaponService>();
  const auto& deaths = game.Get<IPuppetDeathListener>();
  state["weapon"] = weapons.HasWeapon() ? GetName(weapons.WeaponId()) : "";
  state["character"] = GetName(game.Get<ICharacterManager>().Current());
  state["location"] = GetName(game.Get<ILocationManager>().CurrentLocation());
  state["health"] = Rounded(game.Get<IPuppetHealth>().Health());
  state["dead"] = deaths.IsDeath();
  state["deaths"] = deaths.TotalDeathsCount();
  state["coins"] = game.Get<IMoneyService>().Money();
  state["experience"] = game.Get<IExperienceService>().Experience();
}

// Broken off the body and not yet put back.
int LooseShards(const PuppetRoot& puppet) {
  int loose = 0;
  for (const auto& segment : puppet.Body().segments) {
    for (const auto& fragment : segment->fragments) loose += !fragment->IsAttached();
  }
  return loose;
}

void ReadPuppet(HeadlessGame& game, PuppetRoot& puppet, Json& state) {
  const SceneObject& object = puppet.Object();
  // The bubble and the flash may each be missing, which reads as not talking and as no splat.
  const auto* bubble = object.FindInChildren<SpeechBubble>();
  const auto* flash = game.Find<DamageIndicator>();
  const Vec3 hips = puppet.PhysicRoot().RootRigidbody().Position();
  state["balance"] = EnumUtility::GetName(puppet.Master().GetBalance());
  state["animation"] = EnumUtility::GetName(puppet.Animator().State());
  state["walking"] = puppet.MoveToTarget().IsMoving();
  state["talking"] = bubble && bubble->IsActive();
  state["grabbed"] = object.FindInChildren<PuppetHoldListener>()->IsHolding();
  state["splat"] = flash && flash->viewGroup->alpha > 0;
  state["shards"] = LooseShards(puppet);
  // The search returns a fragment that is out of reach, so null becomes true.
  state["reach"] = !FindFragmentOutOfReach(game);
  state["x"] = Rounded(hips.x);
  state["y"] = Rounded(hips.y);
  state["z"] = Rounded(hips.z);
}

// Time, window, input, objects and errors are present in any scene; the fields of ReadPlay need
// the Game scene, and those of ReadPuppet also need a puppet. The JSON type keeps the order of
// insertion, so moving a line here reorders the printed output.
Json ReadState(HeadlessGame& game) {
  Json state;
  state["time"] = Rounded(game.GetWorld().Time());
  state["window"] = VisibleWindow(game);
  state["input"] = HudTakesInput(game);
  if (IsInGame(game)) ReadPlay(game, state);
  state["objects"] = game.GetWorld().ObjectCount();
  state["errors"] = game.ErrorCount();
  if (PuppetRoot* puppet = IsInGame(game) ? game.Get<IPuppetInfo>().Root() : nullptr) {
    ReadPuppet(game, *puppet, state);
  }
  return state;
}

Json ReadField(HeadlessGame& game, const std::string& field) {
  const Json state = ReadState(game);
  // Has to come before the lookup, since operator[] on a const Json must not be given a missing
  // key.
  if (!state.contains(field)) throw Error("The state has no field \"{}\"", field);
  return state[field];
}

bool Holds(const Json& actual, const Arguments& line) {
  if (actual.is_number()) {
    const std::partial_ordering order = actual.get<double>() <=> line.Number(2);
    // The outcomes stand in the same order as the operators given to OneOf, and the two lists must
    // change together. For a field of 3 and the line "<= 5", the order is less, OneOf returns 3,
    // and outcomes[3] is true.
    const bool outcomes[] = {std::is_eq(order),   std::is_neq(order), std::is_lt(order),
                             std::is_lteq(order), std::is_gt(order),  std::is_gteq(order)};
    return outcomes[line.OneOf(1, {"==", "!=", "<", "<=", ">", ">="})];
  }
  // An ordering operator throws here, as it is not among the choices. For a field that is true and
  // the line "!= false", wantsEqual and expected are both false; the field differs from expected,
  // so the line holds.
  const bool wantsEqual = line.OneOf(1, {"==", "!="}) == 0;
  const Json expected =
      actual.is_boolean() ? Json(line.OneOf(2, {"true", "false"}) == 0) : Json(line.Word(2));
  return (actual == expected) == wantsEqual;
}

}  // namespace

void PrintState(HeadlessGame& game, const Arguments&) {
  fmt::print("{}\n", ReadState(game).dump());
  // Output to a pipe is buffered, so without the flush a reader that waits for this line before
  // sending the next could wait forever.
  std::fflush(stdout);
}

void ExpectState(HeadlessGame& game, const Arguments& line) {
  const Json actual = ReadField(game, line.Word(0));
  if (!Holds(actual, line)) throw Error("{} is {}", line.Word(0), actual.dump());
}

void AwaitState(HeadlessGame& game, const Arguments& line) {
  // An unknown field, a wrong operator or a malformed number throws from here; only a comparison
  // that comes out false means that the line does not hold yet.
  const auto holds = [&] { return Holds(ReadField(game, line.Word(0)), line); };
  game.WaitUntil(holds, line.Seconds(3), line.Word(0));
}

void KeepState(HeadlessGame& game, const Arguments& line) {
  // Kept in a variable so that it lives through the Wait below, during which the checks run. The
  // state before the first of those frames is not checked.
  const Subscription watch = game.AfterFrame.Subscribe([&] { ExpectState(game, line); });
  game.Wait(line.Seconds(3));
}

}  // namespace smithereens
