#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics/skin.h"
#include "screens/cropping/crop_framing.h"

namespace smithereens {

class Button;
class CropArea;
class ImageGraphic;
class TextGraphic;

// The crop screen. It lies over the windows, outside their stack, and ends with its scene.
class Pictrim final : public Component {
 public:
  struct Settings {
    Color imageBackground = kBlack;  // Shows where the picture is not opaque.
    SelectionLimits selection{};
    bool showsRotateButton = true;
    int initialOrientation = 0;  // Clockwise quarter turns.
  };

  // Whether there is a cropped picture, the picture that was shown, and the cropped one.
  using CropResult = Callback<bool, Texture, Texture>;

  // May change the size of the cropped picture.
  using ImageResizePolicy = std::function<void(int& width, int& height)>;

  // The scene's one crop screen, made on first use.
  static Pictrim& Instance(World& world);

  void OnCreate() override;

  // A crop that is open is forgotten.
  void Show(Texture image, CropResult onCrop, const Settings& settings,
            ImageResizePolicy croppedImageResizePolicy = {});
  void Cancel() { Finish({}); }
  bool IsOpen() const;

  void SetAdsMode(bool state);
  void SetPreselectedMode(bool state);

  Event<> CloseButtonClick;
  Event<Callback<>> CropClick;  // Nothing is cropped until a listener calls the step.

  Ref<CropArea> area;
  Ref<ImageGraphic> pictureBackground;
  Ref<Button> returnToPickButton;
  Ref<Button> closeButton;
  Ref<Button> cropButton;
  Ref<Button> rotateButton;

  Ref<ImageGraphic> cropButtonBack;
  Skin usualBack;
  Skin adsBack;
  Ref<ImageGraphic> adsIcon;
  Ref<TextGraphic> cropButtonText;
  Color usualColor = kWhite;
  Color adsColor = kWhite;

  Ref<TextGraphic> buttonText;
  std::string preselectedText;
  std::string customText;

 private:
  void Crop();
  void Finish(Texture cropped);

  CropResult _onCrop;
  ImageResizePolicy _resizePolicy;
};

}  // namespace smithereens
