/*
 * Runs the photo screen through event handlers: Show hooks them up and prepares the cropper, and
 * the handlers then carry a picture from the picker through the crop to a signal with the cropped
 * face. A request to crop arrives as a callback, which is run at once or held until an
 * advertisement is answered. The saved crop count and has-picked flag decide how the cropper is
 * set up.
 */
#include "screens/photos/take_photo_window.h"

#include "core/helpers/placements.h"
#include "core/helpers/saturate.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "core/session/ui_data.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/controls/button.h"
#include "puppet/lifecycle/puppet_services.h"
#include "screens/cropping/custom_pictrim.h"
#include "screens/cropping/picker_controller.h"
#include "screens/hud/game_window.h"
#include "screens/photos/crop_photo_data.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

void TakePhotoWindow::Construct(AdsExtendedService& adsService, GameAnalytics& gameAnalytics,
                                SignalBus& signalBus, IPuppetDeathListener& deathListener,
                                ExtendedUserProfile& userProfile) {
  _adsService = &adsService;
  _gameAnalytics = &gameAnalytics;
  _signalBus = &signalBus;
  _deathListener = &deathListener;
  _userProfile = &userProfile;
}

Task<> TakePhotoWindow::Show() {
  Subscribe();
  _adsService->InterruptInterstitial();
  _userProfile->UiData().SetTakePhotoEnterMenu(true);
  SetupWindow();
  return BaseCameraWindow::Show();
}

Task<> TakePhotoWindow::Hide() {
  // The handlers go first, so that events raised while the picker and the cropper give up don't
  // reach this window.
  _whileShown.Clear();
  pickerController->Abandon();
  customPictrim->Abandon();
  return BaseCameraWindow::Hide();
}

void TakePhotoWindow::Subscribe() {
  // Clearing first keeps one handler per event even if Show runs twice without a Hide between.
  _whileShown.Clear();
  const auto on = [this](auto& event, auto handler) {
    _whileShown.Add(event, std::bind_front(handler, this));
  };
  on(customPictrim->CloseButtonClick, &TakePhotoWindow::CloseWindow);
  on(customPictrim->Completed, &TakePhotoWindow::CloseWindow);
  on(customPictrim->TryCrop, &TakePhotoWindow::TryCropListener);
  on(customPictrim->ImageCropped, &TakePhotoWindow::ImageCroppedListener);
  on(pickerController->OnTextureLoaded, &TakePhotoWindow::OnCustomImageSelected);
  on(closeButton->OnClick, &TakePhotoWindow::CloseWindow);
  on(pickPhotoButton->OnClick, &TakePhotoWindow::PickPhoto);
}

void TakePhotoWindow::SetupWindow() {
  const CropPhotoData& photos = _userProfile->CropPhotoData();
  // Until the player has picked a picture, the cropper gets the sample. SetupWindow runs again
  // after a pick, and then leaves the cropper's picture alone.
  const bool showsSample = !photos.CustomImageWasSelectedAtLeastOnce();
  if (showsSample) customPictrim->StartCropTexture(preselectedTexture);
  customPictrim->SetAdsMode(photos.CropCount() > 0);
  customPictrim->SetPreselectedMode(showsSample);
}

void TakePhotoWindow::PickPhoto() {
  _gameAnalytics->SendTakePhotoSelectPress(_deathListener->TotalDeathsCount());
  pickerController->OnPressShowPicker();
}

void TakePhotoWindow::OnCustomImageSelected() {
  // Must be set before SetupWindow, which would otherwise start the sample over the picked
  // picture.
  _userProfile->CropPhotoData().SetCustomImageWasSelectedAtLeastOnce(true);
  SetupWindow();
}

void TakePhotoWindow::TryCropListener(const Callback<>& crop) {
  // Holds its own copy of crop, since the answer may come after this call has returned.
  const auto allow = [this, crop](bool earned) {
    if (!earned) return;
    _signalBus->Fire<TakePhotoGetSignal>();
    crop();
  };
  CropPhotoData& photos = _userProfile->CropPhotoData();
  // With a saved count of 0 the crop runs at once and the count becomes 1, so the next request
  // goes through an advertisement.
  if (photos.CropCount() == 0) {
    _gameAnalytics->SendTakePhotoCropFreePress(_deathListener->TotalDeathsCount());
    photos.SetCropCount(1);
    allow(true);
  } else {
    _gameAnalytics->SendTakePhotoCropRewardPress(_deathListener->TotalDeathsCount());
    _adsService->ShowRewarded(PlacementsReward::TakePhoto, {*this, allow});
    photos.SetCropCount(SaturatedSum(photos.CropCount(), 1));
  }
}

void TakePhotoWindow::ImageCroppedListener(const Texture& cropped) {
  _signalBus->Fire(FaceCroppedSignal{cropped});
}

void TakePhotoWindow::CloseWindow() { Spawn(Windows().Show<GameWindow>()); }

}  // namespace smithereens
