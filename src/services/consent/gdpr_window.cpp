/*
 * Shows and hides the consent window. Construct must come before Show, which reads the
 * configuration.
 */
#include "services/consent/gdpr_window.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "services/consent/gdpr_module_config.h"
#include "services/consent/linked_text.h"

namespace smithereens {

void GdprWindow::Show(Callback<> onAccepted) {
  termOfServiceText->Initialize(_cfg->TermOfUseUrl());
  privacyPolicyText->Initialize(_cfg->PrivacyPolicyUrs());
  // Kept in a member so that Hide can end it.
  _accept = acceptButton->OnClick.Subscribe(std::move(onAccepted));
  Object().SetActive(true);
}

void GdprWindow::Hide() {
  // Also runs from OnCreate, before anything is subscribed.
  _accept.Reset();
  Object().SetActive(false);
}

}  // namespace smithereens
