#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace smithereens {

// The game's side of the crop screen. It hears from the screen only while its own crop is open.
class CustomPictrim final : public Component {
 public:
  void SetAdsMode(bool state);
  void SetPreselectedMode(bool state);

  // Opens the crop screen at the end of the frame.
  void StartCropTexture(Texture texture);

  // Drops a crop that is open or about to open, without a word.
  void Abandon();

  Event<const Texture&> ImageCropped;
  Event<> Completed;          // Right after ImageCropped.
  Event<Callback<>> TryCrop;  // A listener calls the step to let the crop happen.
  Event<> CloseButtonClick;

 private:
  Task<> OpenCrop(Texture texture);
  void StopListening();

  TaskHandle _opening;
  Subscription _closeClick;
  Subscription _cropClick;
};

}  // namespace smithereens
