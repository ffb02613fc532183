/*
 * Holds the buttons that open the photo window and the one that takes a photo off. They don't
 * touch the puppet: they show a window or fire a signal, and the clear button's visibility follows
 * the same face signals.
 */
#include "screens/photos/photo_buttons.h"

#include "core/session/signals.h"
#include "core/windows/window.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "puppet/lifecycle/puppet_services.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

class TakePhotoWindow;

template <class Base>
void TakePhotoButton<Base>::OnClick() {
  _gameAnalytics->SendTakePhotoButtonPress(_deathListener->TotalDeathsCount());
  this->Spawn(_windowService->Show<TakePhotoWindow>());
}

// The template's body is in this source file, so each base needs its instantiation here. Another
// base would fail to link without its own line.
template class TakePhotoButton<BaseButton>;
template class TakePhotoButton<TutorialButton>;

void TakePhotoOpenButton::OnEnable() { mainRoot->SetActive(true); }

void TakePhotoOpenButton::OnDisable() { mainRoot->SetActive(false); }

void TakePhotoOpenButton::OnClick() {
  TakePhotoButton::OnClick();
  HideTutorial();
}

void ClearFaceButton::OnCreate() {
  root->SetActive(false);
  const auto show = [this](const auto&) { root->SetActive(true); };
  Listen(_signalBus->On<SelectFaceInGallerySignal>(), show);
  Listen(_signalBus->On<FaceCroppedSignal>(), show);
  // Every new puppet, of another character or in another place, comes with its own face.
  const auto hide = [this](const auto&) { root->SetActive(false); };
  Listen(_signalBus->On<ClearFaceSignal>(), hide);
  Listen(_signalBus->On<PuppetLoadSignal>(), hide);
  // The press only fires the signal; the listener above then hides the button, just as when the
  // signal comes from elsewhere.
  Listen(clearFaceButton->OnClick, [this] { _signalBus->Fire<ClearFaceSignal>(); });
}

}  // namespace smithereens
