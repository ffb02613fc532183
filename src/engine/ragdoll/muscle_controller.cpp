/*
 * Drives a rag-doll between an animated model and the physics. Each frame, Update binds the
 * model's bones, and LateUpdate reads their animated pose and puts the simulated one back. Each
 * physics step, BeforeSolve settles the root, then the balance, then the pose to aim at, and last
 * the motors or the kinematic hold; pins act in the substeps, and the model is written again after
 * the solve. Balance runs from Standing through Fallen and GettingUp back to Standing, and a fall
 * can interrupt the rising.
 */
#include "engine/ragdoll/muscle_controller.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/physics/physics.h"
#include "engine/ragdoll/model_link.h"
#include "engine/ragdoll/musculature.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr int kHips = Musculature::kHips;

constexpr float kShortestLie = 0.5f;  // Seconds, like the next four.
constexpr float kLongestLie = 3;
constexpr float kGetUpTime = 1.3f;
constexpr float kDisablingTime = 0.5f;
constexpr float kFlinchInterval = 0.15f;

constexpr float kRestingSpeed = 0.75f;
constexpr float kMaxThrowSpeed = 12;  // Any faster and a release throws it out of the level.
constexpr float kMaxSpeed = 40;       // Any faster and a limb could skip a wall.
constexpr float kSeverSpeed = 2.5f;
constexpr float kClimbSpeed = 4;

constexpr float kLongestStride = 0.5f;  // A root that moves further in one step has been placed.
constexpr float kHighestStep = 0.5f;
constexpr float kLostDepth = 30;

}  // namespace

MuscleController::MuscleController() = default;
MuscleController::~MuscleController() = default;

void MuscleController::SetState(State state) {
  if (state == std::exchange(_state, state)) return;
  // This restarts the lying time too, so one brought back to life stays down for at least
  // kShortestLie more.
  _balanceTime = 0;
  // Before the first step nobody listens yet, so the fall is left to that step.
  if (_rootPosition && state == State::Dead && _balance != Balance::Fallen) Fall();
}

void MuscleController::SetMode(Mode mode) {
  if (mode == std::exchange(_mode, mode)) return;
  _modeTime = 0;
  if (mode == Mode::Disabled || !IsWorking()) return;
  // HoldPose has made the attached bodies kinematic. Left so, they would count as held, and
  // CanGetUp would refuse for as long as they were.
  for (int i = 0; i < _musculature->Count(); ++i) _musculature->Body(i).SetKinematic(false);
  _musculature->Recover();
}

void MuscleController::Teleport(Vec3 position, Quat rotation, bool moveToTarget) {
  if (!IsWorking()) return;
  const Pose destination{position, rotation};
  // The move from the old footing to the new one, taken before _footing is overwritten. Applied to
  // each body, it keeps their pose around the root.
  const Pose change = destination * _footing.Inverse();
  PlaceRoot(destination);
  _footing = destination;
  // A jump gives the goals no speed; otherwise the whole distance would count as motion within one
  // step.
  _musculature->Aim(AnimatedPose(), _footing, /*jump=*/true);
  if (moveToTarget) return _musculature->SnapToGoals();
  for (int i = 0; i < _musculature->Count(); ++i) {
    Rigidbody& body = _musculature->Body(i);
    body.Teleport(change * body.CurrentPose());
  }
}

int MuscleController::MuscleIndex(HumanBone bone) const {
  const auto found = std::ranges::find(muscles, bone, &Muscle::bone);
  if (found == muscles.end()) {
    throw Error("{} has no muscle for bone {}", Object().Name(), static_cast<int>(bone));
  }
  return static_cast<int>(found - muscles.begin());
}

Rigidbody& MuscleController::Body(HumanBone bone) const {
  return muscles[MuscleIndex(bone)].joint->Get<Rigidbody>();
}

void MuscleController::DisconnectMuscleRecursive(int index) {
  if (index == kHips || !IsWorking() || IsDisconnected(index)) return;
  _musculature->Sever(index);
  Rigidbody& body = _musculature->Body(index);
  const Vec3 away = body.CenterOfMass() - _musculature->Body(muscles[index].parent).CenterOfMass();
  body.SetKinematic(false);
  body.AddVelocityChange(Normalize(away) * kSeverSpeed);
}

void MuscleController::ReconnectMuscleRecursive(int index) {
  if (IsWorking()) _musculature->Mend(index);
}

bool MuscleController::IsDisconnected(int index) const {
  return _musculature && _musculature->IsSevered(index);
}

void MuscleController::Hit(HumanBone bone, float unpin, Vec3 force, Vec3 worldPoint) {
  if (!IsWorking()) return;
  const int index = MuscleIndex(bone);
  _musculature->Body(index).AddImpulse(force * kFixedStep, worldPoint);
  if (!IsTense() || !_behavioursEnabled) return;
  _musculature->Slacken(index, unpin);
  if (GetWorld().Time() < _nextFlinchTime) return;
  _nextFlinchTime = GetWorld().Time() + kFlinchInterval;
  // Quick hits share one flinch per interval, and successive flinches go to opposite sides, square
  // to the force.
  _flinchSide = -_flinchSide;
  _musculature->Flinch(Normalize(glm::cross(kUp, force)) * _flinchSide);
}

void MuscleController::OnCreate() {
  _physics = &GetWorld().System<Physics>();
  _musculature = std::make_unique<Musculature>(muscles);
  _model = std::make_unique<ModelLink>(muscles, *targetRoot);
  _footing = WorldPose(*targetRoot);
  _hipHeight = glm::distance(muscles[kHips].joint->Position(), _footing.position);
}

void MuscleController::Start() {
  Listen(_physics->BeforeSolve, [this] {
    if (IsWorking()) BeforeSolve();
  });
  Listen(_physics->BeforeSubstep, [this](float seconds, float left) {
    if (IsWorking() && IsTense()) _musculature->Pin(seconds, left);
  });
  // Contacts are found on the model's colliders, so these must be where the bodies are.
  Listen(_physics->AfterSolve, [this] {
    if (IsWorking()) _model->Write(muscles);
  });
  Update();
}

void MuscleController::Update() {
  if (IsWorking()) _model->Bind(muscles, *targetRoot);
}

void MuscleController::LateUpdate() {
  if (!IsWorking()) return;
  _earlierFrame = _laterFrame;
  _model->Read(muscles, *targetRoot, _laterFrame);
  // The lower bound keeps AnimatedPose from dividing by zero or by a very short frame.
  _frameTime = std::max(DeltaTime(), kFrameTime / 2);
  _lead = -GetWorld().FixedStepShare() * kFixedStep;
  _model->Write(muscles);
}

// A body may have been carried off under another parent.
void MuscleController::OnDestroy() {
  for (const Muscle& muscle : muscles) {
    if (muscle.joint) muscle.joint->Destroy();
  }
}

bool MuscleController::IsWorking() const {
  return IsActiveAndEnabled() && targetRoot && _musculature && _musculature->IsIntact();
}

void MuscleController::BeforeSolve() {
  _lead += kFixedStep;
  _balanceTime += kFixedStep;
  _modeTime += kFixedStep;
  const bool leadsRoot =
      _mode == Mode::Active && _behavioursEnabled && _balance != Balance::Standing;
  // The root goes first, because balance and aim both measure from _footing. The balance goes
  // before the pose, as it may just have started getting up and stored a new _lyingPose.
  leadsRoot ? CarryRoot() : TrackRoot();
  UpdateBalance();

  BodyPose pose = AnimatedPose();
  if (_balance == Balance::GettingUp) {
    pose = GettingUpPose(_lyingPose, pose, _balanceTime / kGetUpTime);
  }
  _musculature->Aim(pose, _footing, /*jump=*/false);
  IsTense() ? _musculature->Tense() : _musculature->Relax();
  _mode == Mode::Active ? LimitSpeeds() : HoldPose();
}

void MuscleController::TrackRoot() {
  const auto* walker = targetRoot->Find<Rigidbody>();
  Pose root = walker ? walker->CurrentPose() : WorldPose(*targetRoot);
  const bool placed =
      !_rootPosition || glm::distance(*_rootPosition, root.position) > kLongestStride;
  _rootPosition = root.position;

  const float height = std::max(root.position.y, GroundBelow(root.position));
  // Rising ground lifts the footing at kClimbSpeed, so a step of 0.4 takes 0.1 seconds. A drop, or
  // a root that has been placed, takes effect at once.
  const float climb = placed ? height : _footing.position.y + kClimbSpeed * kFixedStep;
  root.position.y = _mode == Mode::Active ? std::min(height, climb) : root.position.y;
  _footing = root;
  if (!placed || _balance != Balance::Standing) return;
  _home = root.position;
  _musculature->Aim(AnimatedPose(), _footing, /*jump=*/true);
  _musculature->SnapToGoals();
}

// Overrules any walk that is still under way.
void MuscleController::CarryRoot() {
  const Vec3 hips = _musculature->Body(kHips).Position();
  if (hips.y < _home.y - kLostDepth) return Teleport(_home, Quat(), /*moveToTarget=*/true);
  // While getting up, the footing stays where the rise began; if it followed the hips, the goals
  // would drift along with the bodies.
  if (_balance == Balance::Fallen) _footing.position = {hips.x, GroundBelow(hips), hips.z};
  PlaceRoot(_footing);
}

void MuscleController::PlaceRoot(const Pose& pose) {
  auto* walker = targetRoot->Find<Rigidbody>();
  walker ? walker->Teleport(pose) : SetWorldPose(*targetRoot, pose);
  // Recorded so that TrackRoot does not take this move for a root placed from outside and snap the
  // bodies to their goals.
  _rootPosition = pose.position;
}

void MuscleController::HoldPose() {
  const float share = Clamp01(_modeTime / kDisablingTime);
  for (int i = 0; i < _musculature->Count(); ++i) {
    Rigidbody& body = _musculature->Body(i);
    body.SetKinematic(!_musculature->IsSevered(i));
    if (!body.IsKinematic()) continue;
    // Squaring eases the hold in: 0.25 seconds after disabling, the share is 0.5 and a step closes
    // a quarter of the remaining gap. From 0.5 seconds on, the body goes right to its goal.
    const Pose next = LerpPose(body.CurrentPose(), _musculature->Goal(i), share * share);
    body.MovePosition(next.position);
    body.MoveRotation(next.rotation);
  }
}

void MuscleController::LimitSpeeds() {
  const bool held = _musculature->IsHeld();
  // True just in the step that finds no body kinematic after one in which some body was.
  const bool released = std::exchange(_wasHeld, held) && !held;
  const float limit = released ? kMaxThrowSpeed : kMaxSpeed;
  for (int i = 0; i < _musculature->Count(); ++i) {
    Rigidbody& body = _musculature->Body(i);
    if (glm::length(body.Velocity()) > limit) body.SetVelocity(ClampLength(body.Velocity(), limit));
  }
}

void MuscleController::UpdateBalance() {
  const bool balances = _mode == Mode::Active && _behavioursEnabled;
  if (_balance == Balance::Fallen) {
    if (balances && CanGetUp()) StartGettingUp();
  } else if (_state == State::Dead || (balances && _musculature->IsToppling())) {
    Fall();
  } else if (balances && _balance == Balance::GettingUp && _balanceTime >= kGetUpTime) {
    Enter(Balance::Standing, OnRegainBalance);
  }
}

// It goes the way it is being pushed, or else backwards, and always a little to one side.
void MuscleController::Fall() {
  if (IsWorking() && _balance == Balance::Standing) {
    const Vec3 pushed = _musculature->Body(kHips).Velocity() * Vec3(1, 0, 1);
    // The backward 0.5 decides when the hips are nearly still: at rest the way is backwards, while
    // at a speed of 2 forwards it is still forwards.
    const Vec3 way = Normalize(pushed - _footing.rotation * kForward * 0.5f);
    _musculature->KeelOver(AngleAxis(_flinchSide * Random().Range(25.f, 55.f), kUp) * way);
  }
  Enter(Balance::Fallen, OnLoseBalance);
}

bool MuscleController::CanGetUp() const {
  if (_state == State::Dead || _balanceTime < kShortestLie || _musculature->IsHeld()) return false;
  const Rigidbody& hips = _musculature->Body(kHips);
  // Hips that rest 1.2 above the root count as down below 0.84; for small builds the threshold
  // stays at 0.7.
  const bool isDown = hips.Position().y - _footing.position.y < std::max(0.7f * _hipHeight, 0.7f);
  // After kLongestLie neither speed nor height matters, so a body that keeps twitching or hangs on
  // something still gets up.
  return (isDown && glm::length(hips.Velocity()) < kRestingSpeed) || _balanceTime > kLongestLie;
}

// It rises towards its head from its front and towards its feet from its back.
void MuscleController::StartGettingUp() {
  const Quat hips = _musculature->Body(kHips).Rotation();
  const Vec3 up = hips * kUp, front = hips * kForward;
  // The last term takes over as the hips come upright, where `up` has hardly any horizontal part
  // left: fully upright, the heading is simply `front`.
  const Vec3 heading = (front.y < 0 ? up : -up) + front * up.y;
  _footing.rotation = glm::angleAxis(std::atan2(heading.x, heading.z), kUp);
  // The tilt is measured from the new heading, so the rotation must be set first.
  _lyingPose = _musculature->CurrentPose(_footing.rotation);
  _musculature->Recover();
  _musculature->Aim(_lyingPose, _footing, /*jump=*/true);
  Enter(Balance::GettingUp, OnStartGettingUp);
}

void MuscleController::Enter(Balance balance, const Event<>& notification) {
  // Balance and clock change before the listeners run, so that they find the new state in place.
  _balance = balance;
  _balanceTime = 0;
  notification();
}

// Frames and steps beat against each other, so the pose is carried on to the step's own time.
BodyPose MuscleController::AnimatedPose() const {
  // A share of 0 is the earlier frame and 1 the later. With _lead at half a frame time it is 1.5,
  // which carries the motion half a frame on; the limit of 2 allows one whole frame at most.
  return LerpBodyPose(_earlierFrame, _laterFrame, std::clamp(1 + _lead / _frameTime, 0.f, 2.f));
}

// With no ground to be found, the height it last stood at.
float MuscleController::GroundBelow(Vec3 point) const {
  const LayerMask solid = _physics->SolidTo(muscles[kHips].joint->Layer());
  // Starting kHighestStep above the point also finds a floor that the point has sunk into, or a
  // step just higher than it.
  const auto hit = _physics->RaycastStatic({point + kUp * kHighestStep, -kUp}, kLostDepth, solid);
  return hit ? hit->point.y : _footing.position.y;
}

void HitReceiver::Hit(float unpin, Vec3 force, Vec3 worldPoint) {
  if (controller) controller->Hit(bone, unpin, force, worldPoint);
}

}  // namespace smithereens
