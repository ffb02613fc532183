/*
 * Opens the shared crop screen at the end of the frame and passes its clicks and its result on as
 * events. The subscriptions last from the opening until a close, a result or StopListening.
 */
#include "screens/cropping/custom_pictrim.h"

#include "screens/cropping/pictrim.h"

namespace smithereens {

void CustomPictrim::SetAdsMode(bool state) { Pictrim::Instance(GetWorld()).SetAdsMode(state); }

void CustomPictrim::SetPreselectedMode(bool state) {
  Pictrim::Instance(GetWorld()).SetPreselectedMode(state);
}

void CustomPictrim::StartCropTexture(Texture texture) {
  _opening.Stop();
  _opening = StartRoutine(OpenCrop(std::move(texture)));
}

void CustomPictrim::Abandon() {
  _opening.Stop();
  // An active subscription means that this object's own crop is open; one still waiting to open
  // was stopped just above.
  if (_cropClick.IsActive()) Pictrim::Instance(GetWorld()).Cancel();
}

Task<> CustomPictrim::OpenCrop(Texture texture) {
  co_await EndOfFrame();

  Pictrim& screen = Pictrim::Instance(GetWorld());
  _cropClick = screen.CropClick.Subscribe([this](const Callback<>& crop) { TryCrop(crop); });
  _closeClick = screen.CloseButtonClick.Subscribe([this] {
    StopListening();
    CloseButtonClick();
  });
  const auto report = [this](bool succeeded, const Texture&, const Texture& cropped) {
    // Comes before the events, so a listener that calls Abandon() finds no open crop to cancel.
    StopListening();
    if (!succeeded) return;
    ImageCropped(cropped);
    Completed();
  };
  screen.Show(std::move(texture), {*this, report}, {.imageBackground = kClear});
}

void CustomPictrim::StopListening() {
  _closeClick.Reset();
  _cropClick.Reset();
}

}  // namespace smithereens
