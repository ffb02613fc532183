/*
 * Runs the crop screen as one canvas that Show switches on and Finish switches off, with IsOpen
 * reading that switch. Show stores the callback and the resize policy; Crop cuts the selection,
 * sizes it and fills its transparent parts. Both Crop and Cancel end in Finish, which reports the
 * result, and an empty texture passed to it means that nothing was cropped.
 */
#include "screens/cropping/pictrim.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "screens/cropping/crop_area.h"

namespace smithereens {
namespace {

Pictrim* FindFirst(World& world) {
  for (const SceneObject* root : world.Roots()) {
    if (auto* screen = root->Find<Pictrim>()) return screen;
  }
  return nullptr;
}

void Underlay(Image& image, Color background) {
  if (background.a <= 0) return;
  for (Pixel& pixel : image.Pixels()) {
    const Color own = ToColor(pixel);
    const float alpha = Lerp(background.a, 1.f, own.a);
    pixel = ToPixel(WithAlpha(Lerp(background, own, own.a / alpha), alpha));
  }
}

}  // namespace

Pictrim& Pictrim::Instance(World& world) {
  if (Pictrim* screen = FindFirst(world)) return *screen;
  return world.Instantiate(world.System<TemplateLibrary>().Get("Pictrim")).Get<Pictrim>();
}

void Pictrim::OnCreate() {
  // A duplicate destroys itself before it subscribes to any button.
  if (FindFirst(GetWorld()) != this) return Object().Destroy();

  Listen(cropButton->OnClick, [this] { CropClick({*this, [this] { Crop(); }}); });
  Listen(closeButton->OnClick, [this] {
    CloseButtonClick();
    Cancel();
  });
  Listen(returnToPickButton->OnClick, [this] { Cancel(); });
  Listen(rotateButton->OnClick, [this] { area->TurnClockwise(); });
}

void Pictrim::Show(Texture image, CropResult onCrop, const Settings& settings,
                   ImageResizePolicy croppedImageResizePolicy) {
  // A refused image leaves an already open crop and its callback untouched.
  if (!image || image.GetImage().IsEmpty()) return LogError("Image is null!");

  _onCrop = std::move(onCrop);
  _resizePolicy = std::move(croppedImageResizePolicy);
  Object().Get<Canvas>().SetEnabled(true);
  pictureBackground->color = settings.imageBackground;
  rotateButton->Object().SetActive(settings.showsRotateButton);
  area->Show(std::move(image), settings.initialOrientation, settings.selection);
}

bool Pictrim::IsOpen() const { return Object().Get<Canvas>().IsEnabled(); }

void Pictrim::SetAdsMode(bool state) {
  cropButtonBack->skin = state ? adsBack : usualBack;
  cropButtonText->color = state ? adsColor : usualColor;
  adsIcon->Object().SetActive(state);
}

void Pictrim::SetPreselectedMode(bool state) {
  buttonText->SetText(state ? preselectedText : customText);
}

void Pictrim::Crop() {
  // A CropClick listener may call the step late, after the screen has closed.
  if (!IsOpen()) return;

  Image cropped = area->CutSelection();
  IVec2 size = cropped.Size();
  if (_resizePolicy) _resizePolicy(size.x, size.y);
  if (size.x <= 0 || size.y <= 0) return Finish({});
  Underlay(cropped, pictureBackground->color);
  Finish(Texture(cropped.Scaled(size)));
}

void Pictrim::Finish(Texture cropped) {
  if (!IsOpen()) return;

  const Texture shown = area->ShownImage();
  area->Clear();
  Object().Get<Canvas>().SetEnabled(false);
  // The member is emptied before the call, so a callback that calls Show again keeps its new
  // callback.
  std::exchange(_onCrop, {})(static_cast<bool>(cropped), shown, cropped);
}

}  // namespace smithereens
