#pragma once

#include <filesystem>

#include "engine/scene/component.h"

namespace smithereens {

class CustomPictrim;
class IPhotoPicker;

// Takes a picture from the device's gallery to the crop screen.
class PickerController final : public Component {
 public:
  void Construct(IPhotoPicker& imagePicker) { _imagePicker = &imagePicker; }

  void OnPressShowPicker();

  // Drops a pick that has not reached the crop screen yet.
  void Abandon();

  Event<> OnTextureLoaded;  // Before its crop starts.

  Ref<CustomPictrim> cropper;

 private:
  Task<> Load(std::filesystem::path path);

  IPhotoPicker* _imagePicker = nullptr;
  Subscription _pick;
  TaskHandle _loading;
};

}  // namespace smithereens
