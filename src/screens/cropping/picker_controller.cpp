#include "screens/cropping/picker_controller.h"

#include "engine/base/log.h"
#include "engine/platform/sdk/photo_picker.h"
#include "engine/scene/world.h"
#include "screens/cropping/custom_pictrim.h"

namespace smithereens {
namespace {

constexpr IVec2 kLargestTexture{2048};  // That every device supports.

// Seconds that the game goes on before it looks for the decoded photo: a fixed time, so that a
// run that waits out the rest of the decoding is repeatable.
constexpr float kLoadTime = 0.25f;

Texture LoadPhoto(const std::filesystem::path& path) {
  try {
    return Texture(Image::Load(path, kLargestTexture));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void PickerController::OnPressShowPicker() {
  Abandon();
  _pick = _imagePicker->Completed.Subscribe(
      [this](const std::filesystem::path& path) { _loading = StartRoutine(Load(path)); });
  _imagePicker->Show("Select Image");
}

void PickerController::Abandon() {
  _pick.Reset();
  _loading.Stop();
}

Task<> PickerController::Load(std::filesystem::path path) {
  // Dropped with this routine, when the photo is no longer wanted, without waiting for it.
  Scheduler& scheduler = GetWorld().GetScheduler();
  const Work<Texture> request = scheduler.Start<Texture>([path] { return LoadPhoto(path); });
  co_await Delay(kLoadTime);
  co_await scheduler.Finished(request);
  const Texture texture = request.Result();
  if (!texture) co_return LogError("Failed to load texture url:file://{}", path.string());

  OnTextureLoaded();
  cropper->StartCropTexture(texture);
}

}  // namespace smithereens
