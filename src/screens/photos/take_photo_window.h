#pragma once

#include "core/windows/base_window.h"
#include "engine/base/subscription_group.h"
#include "engine/render/texture.h"

namespace smithereens {

class AdsExtendedService;
class Button;
class CustomPictrim;
class ExtendedUserProfile;
class GameAnalytics;
class IPuppetDeathListener;
class PickerController;
class SignalBus;

// Where a photo is picked and cropped for the puppet's face. The first crop is free, and every
// later one costs an advertisement.
class TakePhotoWindow final : public BaseCameraWindow {
 public:
  void Construct(AdsExtendedService& adsService, GameAnalytics& gameAnalytics, SignalBus& signalBus,
                 IPuppetDeathListener& deathListener, ExtendedUserProfile& userProfile);

  Task<> Show() override;
  Task<> Hide() override;

  Ref<PickerController> pickerController;
  Ref<CustomPictrim> customPictrim;
  Texture preselectedTexture;  // Offered until the player has picked a picture.
  Ref<Button> closeButton;
  Ref<Button> pickPhotoButton;

 private:
  void Subscribe();
  void SetupWindow();
  void PickPhoto();
  void OnCustomImageSelected();
  void TryCropListener(const Callback<>& crop);
  void ImageCroppedListener(const Texture& cropped);
  void CloseWindow();

  AdsExtendedService* _adsService = nullptr;
  GameAnalytics* _gameAnalytics = nullptr;
  SignalBus* _signalBus = nullptr;
  IPuppetDeathListener* _deathListener = nullptr;
  ExtendedUserProfile* _userProfile = nullptr;
  SubscriptionGroup _whileShown;
};

}  // namespace smithereens
