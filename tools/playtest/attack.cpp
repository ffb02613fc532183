#include "playtest/attack.h"

#include "engine/base/error.h"
#include "engine/ui/ui_system.h"
#include "playtest/headless_game.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/effects/tutorial_component.h"
#include "weapons/input/input_source.h"
#include "weapons/swung/swung_weapon.h"

namespace smithereens {
namespace {

// Frames.
constexpr int kTapPeriod = 12;
constexpr int kHoldLength = 180;
constexpr int kAimPeriod = 15;
constexpr int kSweepLength = 240;
constexpr int kSwingPeriod = 36;
constexpr int kStrokeLength = 24;
constexpr int kStrokeRest = 20;

// Shares of the viewport.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kSwingReach{0.3f, 0.04f};
constexpr Vec2 kStrokeRadius{0.12f, 0.07f};

constexpr float kCorrection = 0.4f;  // Share of a swung weapon's error made up in a frame.

// One finger, for a limited number of frames.
class Attacker {
 public:
  Attacker(HeadlessGame& game, double seconds)
      : _game(game), _framesLeft(std::lround(seconds * 60)) {}

  bool Run() {
    while (!IsOver()) {
      if (HudTakesInput(_game)) {
        PlayGesture();
      } else {
        Rest(1);
      }
    }
    return IsDead();
  }

 private:
  bool IsDead() { return IsInGame(_game) && _game.Get<IPuppetDeathListener>().IsDeath(); }
  bool IsOver() { return _framesLeft <= 0 || IsDead(); }

  void PlayGesture() {
    const SceneObject& weapon = _game.Get<IWeaponService>().Weapon().Object();
    const auto* hint = weapon.FindInChildren<TutorialComponent>();
    switch (hint ? hint->id : InputTutorialId::Tap) {
      case InputTutorialId::Tap:
        return Tap();
      case InputTutorialId::Hold:
        return Hold();
      case InputTutorialId::HoldAndSwipe:
        return Sweep();
      case InputTutorialId::Draw:
        return DrawLoop();
    }
  }

  void Tap() {
    Stroke(1, [&](int) { return Aim(); });
    Rest(kTapPeriod - 2);
  }

  void Hold() {
    Stroke(kHoldLength, [&](int frame) { return Track(frame % kAimPeriod == 0); });
  }

  // From side to side across one fragment after another. A swung weapon follows the finger's
  // movement and not its place, so the player watches the weapon and drags by what is missing.
  void Sweep() {
    const Ref<RotateWhileHold> swung = _game.Find<RotateWhileHold>();
    Vec2 finger = kMiddle;
    Stroke(kSweepLength, [&](int frame) {
      const float angle = 2 * kPi * frame / kSwingPeriod;
      const Vec2 swing(std::sin(angle), std::sin(2 * angle));
      const Vec2 goal = Track(frame % kSwingPeriod == 0) + kSwingReach * swing;
      if (!swung) return goal;
      if (frame == 0) return finger = PlaceOf(*swung);
      return finger = glm::clamp(finger + kCorrection * (goal - PlaceOf(*swung)), 0.f, 1.f);
    });
  }

  void DrawLoop() {
    const Vec2 center = Aim();
    Stroke(kStrokeLength, [&](int frame) {
      const float angle = 2 * kPi * frame / kStrokeLength;
      return center + kStrokeRadius * (1.f * frame / kStrokeLength) *
                          Vec2(std::cos(2 * angle), std::sin(2 * angle));
    });
    Rest(kStrokeRest);
  }

  // A press that follows `path`, a place for each frame. Only the press has to avoid the buttons:
  // the input surface keeps the finger until it lifts.
  void Stroke(int frames, const std::function<Vec2(int)>& path) {
    const Vec2 start = path(0);
    _game.Press(IsOnSurface(start) ? start : kMiddle);
    --_framesLeft;
    for (int frame = 1; frame < frames && !IsOver() && HudTakesInput(_game); ++frame) {
      _game.MoveTo(glm::clamp(path(frame), 0.f, 1.f));
      --_framesLeft;
    }
    _game.Release();
    --_framesLeft;
  }

  void Rest(int frames) {
    for (; frames > 0 && !IsOver(); --frames, --_framesLeft) _game.Step();
  }

  // Where the target is now. It is chosen anew when asked for and when it has broken off.
  Vec2 Track(bool chooseAnew) {
    if (chooseAnew || !_target || !_target->IsAttached()) _target = ChooseTarget();
    return _target ? PlaceOf(*_target) : kMiddle;
  }

  Vec2 Aim() { return Track(true); }

  // Any attached fragment, and one that no button covers if there is such a one.
  Ref<BodyFragment> ChooseTarget() {
    std::vector<Ref<BodyFragment>> left;
    for (const auto& segment : _game.Get<IPuppetInfo>().PuppetBody()->segments) {
      for (const auto& fragment : segment->fragments) {
        if (fragment->IsAttached()) left.push_back(fragment);
      }
    }
    const int count = static_cast<int>(left.size());
    if (count == 0) return {};
    const int first = _random.Range(0, count);
    for (int i = 0; i < count; ++i) {
      const Ref<BodyFragment>& fragment = left[(first + i) % count];
      if (IsOnSurface(PlaceOf(*fragment))) return fragment;
    }
    return left[first];
  }

  Vec2 PlaceOf(Vec3 point) {
    return _game.PlaceOf(_game.Get<ICameraService>().Main().WorldToScreen(point));
  }

  Vec2 PlaceOf(const BodyFragment& fragment) { return PlaceOf(fragment.Position()); }

  // Where the weapon passes the depth of the target.
  Vec2 PlaceOf(const RotateWhileHold& swung) {
    const Ray reach{swung.Object().Position(), swung.Object().Forward()};
    const float depth = _target ? _target->Position().z : 0;
    return PlaceOf(reach.At((depth - reach.origin.z) / reach.direction.z));
  }

  bool IsOnSurface(Vec2 place) {
    const SceneObject* hit = _game.GetWorld().System<UiSystem>().HitTest(_game.PointOf(place));
    return hit && hit->Find<InputSource>();
  }

  HeadlessGame& _game;
  long _framesLeft;
  RandomSource _random{static_cast<std::uint64_t>(_game.GetWorld().FrameCount())};
  Ref<BodyFragment> _target;
};

}  // namespace

bool AttackFor(HeadlessGame& game, double seconds) { return Attacker(game, seconds).Run(); }

void Attack(HeadlessGame& game, const Arguments& line) {
  if (!IsInGame(game)) throw Error("The game has not started");
  if (AttackFor(game, line.Seconds(0))) return;
  throw Error("The puppet lives, with health {:.2f}", game.Get<IPuppetHealth>().Health());
}

}  // namespace smithereens
