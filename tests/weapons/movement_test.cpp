/*
 * Runs the movement, camera and ray components on plain objects and compares where they end up
 * with positions worked out by hand. Each test places its objects with At, wires the public fields
 * of the components, and runs frames or seconds before reading the result.
 */
#include "weapons/effects/movement.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"
#include "weapons/cameras/camera_rig.h"
#include "weapons/cameras/scene_cameras.h"

namespace smithereens {
namespace {

class MovementTest : public WorldTest {
 protected:
  SceneObject& At(Vec3 position) {
    SceneObject& object = world.CreateObject("Object");
    object.SetPosition(position);
    return object;
  }
};

TEST_F(MovementTest, AFollowerCoversItsShareOfTheWayOnItsFreeAxes) {
  const struct {
    float share;
    bool constrainY;
    Vec3 expected;
    float cameraX;
  } cases[] = {{0, false, {0, 1, 0}, 0}, {0.5f, true, {5, 1, 2}, 5}, {3, false, {10, 9, 4}, 10}};

  SceneObject& target = At({8, 9, 4});
  // Target plus offset is (8 + 2, 9, 4) = (10, 9, 4), and the start is (0, 1, 0). A share of 0.5
  // takes x from 0 to 5 and z from 0 to 2, with y held at 1; a share of 3 acts as 1 and does not
  // overshoot. The camera follows along x alone.
  for (const auto& [share, constrainY, expected, cameraX] : cases) {
    auto& follower = At(kUp).Add<FollowComponent>();
    auto& camera = At(kUp).Add<CameraFollow>();
    follower.Offset = camera.offset = {2, 0, 0};
    follower.Lerp = camera.movementLerp = share;
    follower.constrainY = constrainY;
    Frames(1);  // Without a target.
    follower.Target = camera.target = target;
    Frames(1);
    EXPECT_THAT(follower.CurrentPosition(), IsNear(expected));
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(cameraX, 1, 0)));
  }
}

TEST_F(MovementTest, OnlyConstrainedCoordinatesArePinned) {
  auto& pin = At({}).Add<MoveConstrains>();
  pin.target = At({1, 2, 3});
  pin.constrainZ = true;
  pin.x = pin.z = 7;
  Frames(1);
  EXPECT_THAT(pin.target->Position(), IsNear(Vec3(1, 2, 7)));
}

TEST_F(MovementTest, BothSpinnersTurnAboutTheTargetsOwnAxis) {
  auto& plain = At({}).Add<RotationComponent>();
  plain.target = plain.Object();
  auto& physical = At({}).Add<PhysicRotationComponent>();
  physical.target = physical.Object().Add<Rigidbody>();
  physical.target->SetKinematic(true);
  plain.axis = physical.axis = kForward;
  plain.speed = physical.speed = 90;

  const Quat facing = FromEuler({0, 90, 0});
  plain.Object().SetRotation(facing);
  physical.Object().SetRotation(facing);
  Seconds(1);
  for (const Quat& turned : {plain.Object().Rotation(), physical.target->Rotation()}) {
    EXPECT_THAT(turned * kForward, IsNear(kRight));
    // Undoing the facing leaves the spin itself: 90 degrees a second for one second. A turn about
    // the world's z would instead have swung the forward direction away from kRight.
    EXPECT_NEAR(ToEuler(glm::conjugate(facing) * turned).z, 90, 2);
  }
}

TEST_F(MovementTest, TheCameraKeepsItsDepthAndItsLimitsOfHeight) {
  auto& rig = At({0, 3, -10}).Add<VirtualCamera>();
  rig.output = At({}).Add<Camera>();
  rig.Object().Add<LockCameraMoveZ>();
  auto& clamp = rig.Object().Add<ClampCameraMoveY>();
  clamp.MaxY = 5;
  // This frame lets the lock see the depth of -10 before the loop moves the rig to z = 0.
  Frames(1);

  const struct {
    float minY, wanted, shown;
  } cases[] = {{2, 0, 2}, {2, 4, 4}, {2, 9, 5}, {8, 6, 5}};
  // In the last case the limits cross and the upper one wins, as if 6 were raised to 8 and then
  // cut to 5.
  for (const auto& [minY, wanted, shown] : cases) {
    clamp.MinY = minY;
    rig.Object().SetPosition({1, wanted, 0});
    Frames(1);
    EXPECT_THAT(rig.output->Object().Position(), IsNear(Vec3(1, shown, -10)));
  }
}

TEST_F(MovementTest, RaysFromTheScreenPassThroughTheMainCameraAndStopAtTheirDistance) {
  constexpr int kTarget = 9;
  const LogCapture log;  // Nothing but the main camera is read, so nothing else need be set.
  auto& cameras = At({0, 0, -10}).Add<CameraService>();
  cameras.mainCamera = cameras.Object().Add<Camera>();
  for (const auto& [z, layer] : {std::pair{0.f, kTarget}, {5.f, kTarget}, {-3.f, kTarget + 1}}) {
    SceneObject& box = At({0, 0, z});
    box.SetLayer(layer);
    box.Add<BoxCollider>();
  }
  Frames(1);

  const RaycastService raycasts(cameras, world);
  const Vec2 centre = Vec2(world.ScreenSize()) / 2.f;
  const LayerMask mask = LayerMask::Of(kTarget);
  Ray ray;
  const auto nearest = raycasts.RaycastFromScreen(ray, centre, 30, mask);
  ASSERT_TRUE(nearest);
  EXPECT_NEAR(nearest->point.z, -0.5f, 1e-3f);
  EXPECT_THAT(ray.direction, IsNear(kForward));
  EXPECT_FALSE(raycasts.RaycastFromScreen(Vec2(0), 30, mask));

  EXPECT_EQ(raycasts.RaycastAllFromScreen(centre, 30, mask).size(), 2u);
  // The two boxes on the target layer begin at z = -0.5 and 4.5, which is 9.5 and 14.5 from the
  // camera, so 12 reaches one and 30 both.
  EXPECT_EQ(raycasts.RaycastAllFromScreen(centre, 12, mask).size(), 1u);
  std::array<RaycastHit, 4> buffer;
  EXPECT_EQ(raycasts.RaycastAllFromScreenNonAlloc(centre, buffer, 30, mask), 2);
  // A buffer of one slot caps the count at 1 and still receives the nearest hit.
  EXPECT_EQ(raycasts.RaycastAllFromScreenNonAlloc(centre, std::span(buffer).first(1), 30, mask), 1);
  EXPECT_NEAR(buffer[0].point.z, -0.5f, 1e-3f);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace smithereens
