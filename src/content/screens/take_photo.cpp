/*
 * Builds the window where the player picks a photo for the puppet, and the HUD buttons that open
 * it and clear the face again. The window shares one cropper between itself and the picker, and
 * shows its preselected texture in the illustration. On the HUD each button sits inside a holder
 * that carries its logic, so the button can be hidden while the logic stays alive.
 */
#include "content/screens/hud.h"
#include "content/screens/photo_screens.h"
#include "engine/render/assets.h"
#include "engine/scene/world.h"
#include "screens/cropping/custom_pictrim.h"
#include "screens/cropping/picker_controller.h"
#include "screens/photos/photo_buttons.h"
#include "screens/photos/take_photo_window.h"
#include "screens/tutorials/take_photo_button_tutorial.h"

namespace smithereens {
namespace {

Texture SampleFace(World& world) {
  auto& assets = world.System<Assets>();
  // Passed as a function, so that the image need only be drawn when the cache has nothing under
  // this name.
  const auto draw = [&] { return Texture(assets.LoadImage(PictureSprite("sample-face"))); };
  return *assets.Cached("sample-face", draw);
}

// A snapshot, and the mascot who is about to wear it.
void AddIllustration(UiNode screen, const Texture& sample) {
  constexpr UiBox kPrint{130, 560, 500, 640};
  const UiNode print = AddImage(screen, "Print", kPrint, Skins::Dialog());
  const UiNode photo =
      AddImage(print, "Photo", {166, 596, 428, 470}, Skins::Flat({Palette::kInk}, 30));
  // The inset of 6 leaves a dark border round the face, and the corner radius drops by the same 6,
  // from 30 to 24.
  auto& face = photo.Child("Face", photo.Box().Inset(6)).Add<RawImage>();
  face.texture = sample;
  face.fit = PictureFit::Cover;
  face.cornerRadius = 24;
  AddText(print, "Caption", {166, 1076, 428, 90}, "YOU!", DarkText(72));
  // Photo and caption are children of the print and tilt with it, so their boxes are written as if
  // it stood upright.
  print.Turn(-8);
  print.Add<IdleMotion>().rock = 2;

  const UiNode mascot = AddImage(screen, "Mascot", {500, 600, 520, 760}, PictureSprite("mascot"));
  mascot.Turn(5);
  mascot.Add<IdleMotion>().pulse = 0.02f;
}

UiNode AddSideButtonHolder(UiNode buttons, std::string name, float y) {
  return buttons.Child(std::move(name), {36, y, 168, 184, Anchor::Left});
}

}  // namespace

void BuildTakePhotoWindow(SceneObject& root) {
  root.SetName("TakePhotoWindow");
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
  auto& window = root.Add<TakePhotoWindow>();
  window.customPictrim = root.Add<CustomPictrim>();
  window.pickerController = root.Add<PickerController>();
  window.pickerController->cropper = window.customPictrim;
  window.preselectedTexture = SampleFace(root.GetWorld());

  AddBackdrop(screen);
  AddRays(screen, {540, 930});
  AddBanner(screen, {110, 290, 860, 170}, "MAKE A FACE!");
  // Reads the preselected texture, which therefore has to be set before this.
  AddIllustration(screen, window.preselectedTexture);
  AddText(screen, "Hint", {90, 1410, 900, 80}, "Put any photo on your puppet", LightText(54));
  window.pickPhotoButton = AddWideButton(screen, "PickPhoto", {150, 1560, 780, 164},
                                         Palette::kNeutral, "PICK A PHOTO", "pick");
  window.closeButton = AddCloseButton(AddSafeArea(screen), "Close");
}

void AddPhotoButtons(UiNode buttons) {
  const UiNode photoHolder = AddSideButtonHolder(buttons, "PhotoHolder", 700);
  const UiButton photo = AddIconButton(photoHolder, "Photo", photoHolder.Box().Inset(0),
                                       Palette::kNeutral, "photo", "PHOTO");
  // The button starts hidden and its opener below starts disabled, so neither does anything until
  // other code turns it on.
  photo.Object().SetActive(false);
  auto& open = photoHolder.Add<TakePhotoOpenButton>();
  open.mainRoot = photo;
  open.button = photo;
  open.view = AddAttentionAnimation(photo);
  open.SetEnabled(false);
  photoHolder.Add<TakePhotoButtonTutorial>().button = open;

  // Below the photo holder: 700 + 184 high leaves a gap of 32 before 916.
  const UiNode clearHolder = AddSideButtonHolder(buttons, "ClearFaceHolder", 916);
  const UiButton clear = AddIconButton(clearHolder, "ClearFace", clearHolder.Box().Inset(0),
                                       Palette::kNeutral, "clear-face", "CLEAR");
  auto& clearFace = clearHolder.Add<ClearFaceButton>();
  clearFace.root = clear;
  clearFace.clearFaceButton = clear;

  // The child count is read after the clear holder has been added, so the index lies past both and
  // the photo holder goes last.
  photoHolder.Object().SetSiblingIndex(buttons.Object().Children().size());  // For its finger.
}

}  // namespace smithereens
