/*
 * Sets up the cameras and the standing services of the game scene. Three cameras draw in turn: the
 * world, then the held weapon, then the interface. A virtual camera has the main one as its
 * output, and CameraService holds all four for other code to find.
 */
#include "content/scenes/game_scene.h"

#include "content/effects/effects.h"
#include "content/locations/stage.h"
#include "core/helpers/layers.h"
#include "core/windows/base_window.h"
#include "engine/animation/virtual_camera.h"
#include "engine/scene/camera.h"
#include "engine/ui/controls/event_system.h"
#include "puppet/effects/fx_factory.h"
#include "screens/photos/face_image_gallery_controller.h"
#include "weapons/cameras/camera_rig.h"
#include "weapons/cameras/scene_cameras.h"

namespace smithereens {

namespace {

constexpr LayerMask kWeaponLayer = LayerMask::Of(LayerUtility::Weapon());
constexpr LayerMask kUiLayer = LayerMask::Of(LayerUtility::UI());

// Where the view rests until a level says otherwise.
SceneObject& AddViewpoint(SceneObject& scene, std::string name) {
  SceneObject& object = scene.AddChild(std::move(name), kEye);
  // Looks down by about 9 degrees, since the focus is 1.6 lower and 9.75 further on.
  object.SetLocalRotation(LookRotation(kFocus - kEye));
  return object;
}

Camera& AddMainCamera(SceneObject& scene) {
  auto& camera = AddViewpoint(scene, "MainCamera").Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.leastAspect = kNarrowestAspect;
  // Leaves out what the other two cameras draw, or it would appear twice.
  camera.cullingMask = ~(kWeaponLayer | kUiLayer);
  return camera;
}

// Draws what the player holds over the finished scene, so that it never clips into scenery.
Camera& AddWeaponCamera(Camera& main) {
  // A child of the main camera, so it moves along. Field of view and least aspect must match too,
  // or the weapon would shift against the scene.
  auto& camera = main.Object().AddChild("WeaponCamera").Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.leastAspect = kNarrowestAspect;
  camera.nearPlane = 0.05f;
  camera.cullingMask = kWeaponLayer;
  // Keeps the picture drawn so far.
  camera.clearsColor = false;
  camera.order = 1;
  return camera;
}

Camera& AddUiCamera(SceneObject& scene) {
  SceneObject& object = scene.AddChild("UiCamera");
  auto& camera = object.Add<Camera>();
  camera.order = 2;
  object.Add<UiCamera>();
  return camera;
}

VirtualCamera& AddVirtualCamera(SceneObject& scene, Camera& output) {
  auto& camera = AddViewpoint(scene, "VirtualCamera").Add<VirtualCamera>();
  auto& clamp = camera.Object().Add<ClampCameraMoveY>();
  // Equal limits hold the camera at its resting height.
  clamp.MinY = clamp.MaxY = camera.Object().Position().y;
  camera.Object().Add<LockCameraMoveZ>();
  camera.output = output;
  camera.fieldOfView = kFieldOfView;
  return camera;
}

void AddCameras(SceneObject& scene) {
  // Comes first because the weapon camera and the virtual camera are both attached to it.
  Camera& main = AddMainCamera(scene);
  auto& cameras = scene.Add<CameraService>();
  cameras.mainCamera = main;
  cameras.weaponCamera = AddWeaponCamera(main);
  cameras.uiCamera = AddUiCamera(scene);
  cameras.virtualCamera = AddVirtualCamera(scene, main);
}

}  // namespace

void BuildGameScene(SceneObject& root) {
  AddCameras(root);
  root.AddChild("Effects").Add<FxFactory>().vfxData = EffectTemplates();
  root.AddChild("FacePhotos").Add<FaceImageGalleryController>();
  root.AddChild("EventSystem").Add<EventSystem>();
}

}  // namespace smithereens
