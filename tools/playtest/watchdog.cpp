/*
 * Looks over the running game after its frames and throws on a state that must not occur. Check,
 * subscribed by the constructor, walks the poses of the scene on every fifth frame, then in the
 * Game scene tests the coins, the health and, through CheckReach, the puppet's place on the
 * screen. FindFragmentOutOfReach also supplies the "reach" field of the script's state.
 */
#include "playtest/watchdog.h"

#include "core/profile/user_profile.h"
#include "engine/base/error.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/cameras/camera_services.h"

namespace smithereens {
namespace {

constexpr int kFramesBetweenChecks = 5;
constexpr double kLongestAbsence = 3;  // Seconds: enough to be flung up and to fall back.

void CheckPose(const SceneObject& object) {
  const Mat4& pose = object.LocalToWorld();
  // An infinite or NaN element carries through the sum, so one test covers x, y and z of all four
  // vectors.
  const Vec4 sum = pose[0] + pose[1] + pose[2] + pose[3];
  if (std::isfinite(sum.x + sum.y + sum.z)) return;
  throw Error("The pose of \"{}\" in \"{}\" is not a number", object.Name(),
              object.Parent() ? object.Parent()->Name() : "the scene");
}

}  // namespace

const BodyFragment* FindFragmentOutOfReach(HeadlessGame& game) {
  const PuppetBody* body = game.Get<IPuppetInfo>().PuppetBody();
  if (!body) return nullptr;
  const Camera& camera = game.Get<ICameraService>().Main();
  const Rect screen{Vec2(0), Vec2(game.GetWorld().ScreenSize())};
  for (const auto& segment : body->segments) {
    for (const auto& fragment : segment->fragments) {
      if (!fragment->IsAttached()) continue;
      const Vec3 point = camera.WorldToScreen(fragment->Position());
      // The depth is tested too, since a point behind the camera can still project inside the
      // screen.
      if (point.z <= 0 || !screen.Contains(Vec2(point))) return fragment.Get();
    }
  }
  return nullptr;
}

// The callback holds this, so a Watchdog must stay where it was built. The subscription is the
// last member and so is destroyed first.
Watchdog::Watchdog(HeadlessGame& game)
    : _game(game), _watching(game.AfterFrame.Subscribe([this] { Check(); })) {}

void Watchdog::Check() {
  World& world = _game.GetHost().FrontWorld();
  if (world.FrameCount() % kFramesBetweenChecks != 0) return;
  for (SceneObject* root : world.Roots()) {
    if (root->IsActive()) root->Visit(CheckPose);
  }
  if (!IsInGame(_game)) return;

  // As stored, since the money service would show a debt as 0.
  const double coins = _game.Get<UserProfile>().GetItemCount("Coins");
  // Negated so that NaN, for which >= is false, throws as well; the health test does the same.
  if (!(coins >= 0)) throw Error("The player has {} coins", coins);
  const float health = _game.Get<IPuppetHealth>().Health();
  if (!(health >= 0 && health <= 1)) throw Error("The puppet's health is {}", health);
  CheckReach();
}

void Watchdog::CheckReach() {
  const BodyFragment* lost = HudTakesInput(_game) ? FindFragmentOutOfReach(_game) : nullptr;
  if (!lost) return _outOfReachSince.reset();

  const double now = _game.GetWorld().Time();
  // Keeps the time of the first check in an unbroken run, whichever fragment is lost. First seen
  // at 10, it throws at the first check from 13 on, unless one in between finds all in reach or
  // the HUD not taking input.
  if (!_outOfReachSince) _outOfReachSince = now;
  if (now - *_outOfReachSince < kLongestAbsence) return;
  const Vec3 at = lost->Position();
  throw Error("The puppet is out of reach, at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
}

}  // namespace smithereens
