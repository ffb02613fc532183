/*
 * Runs the consent step on each platform: decide whether to ask, show the window if so, then start
 * the services through the runner. The two flows share the window path and differ in how they
 * decide. The flags given to the runner tell it which path was taken.
 */
#include "services/consent/gdpr_flow.h"

#include "core/profile/user_profile.h"
#include "engine/base/log.h"
#include "services/ads/ads_service.h"
#include "services/consent/gdpr_module_config.h"
#include "services/consent/gdpr_window.h"
#include "services/consent/network_checks.h"
#include "services/consent/services_runner.h"

namespace smithereens {

bool GdprFlow::CheckEnabledInConfig() const { return Cfg().GdprEnabled(); }

bool GdprFlow::IsConsentOutstanding() const {
  return CheckEnabledInConfig() && !_profile.GdprAccepted();
}

// Suspends until the accept button completes the task source. The lambda's copy must share state
// with the local one, or the wait would not end.
Task<bool> GdprFlow::ShowGdprWindow() {
  const TaskSource<> accepted;
  _window.Show({*this, [accepted] { accepted.Complete(); }});
  co_await accepted.GetTask();

  LogInfo("Callback after gdpr window!");
  // Consent is recorded before the services start.
  AcceptGdpr();
  RunIntegrations(true, false);
  _window.Hide();
  co_return true;
}

void GdprFlow::AcceptGdpr() { _profile.AcceptGdpr(); }

void GdprFlow::RunIntegrations(bool afterGdprWindow, bool forceAdsInitialization) {
  _runner.Run(afterGdprWindow, forceAdsInitialization);
}

Task<bool> AndroidGdprFlow::Run() {
  const bool mustAsk = co_await MustAsk();
  if (mustAsk) co_return co_await ShowGdprWindow();
  RunIntegrations(false, false);
  co_return true;
}

// The cheap local check comes first. Offline, the country cannot be looked up, so the player is
// asked without trying.
Task<bool> AndroidGdprFlow::MustAsk() {
  if (!IsConsentOutstanding()) co_return false;
  const bool online = co_await _connection.CheckForInternetConnection();
  if (!online) co_return true;
  co_return co_await CountryChecker().Check();
}

Task<bool> IosGdprFlow::Run() {
  LogInfo("Start Ios Gdpr Flow");
  // MustAsk has not run on this path, so the advertising SDK was not put in its consent mode and
  // must be started by force.
  if (!IsConsentOutstanding()) {
    LogInfo("Rin without request window");
    RunIntegrations(false, true);
    co_return true;
  }
  const bool mustAsk = co_await MustAsk();
  if (mustAsk) co_return co_await ShowGdprWindow();
  // No window was needed, yet acceptance is recorded, so IsConsentOutstanding turns false. The
  // Android flow records it only after the window.
  AcceptGdpr();
  RunIntegrations(false, false);
  co_return true;
}

Task<bool> IosGdprFlow::MustAsk() {
  LogInfo("Subscripte to ads GdprInitialization Event!!!");
  const TaskSource<bool> verdict;
  Listen(_ads.OnGdprInitialization, [verdict](bool isAutomaticConsent, bool consentApplies) {
    LogInfo("requset ands service: isAutomaticConsent: {}, consentApplies: {}", isAutomaticConsent,
            consentApplies);
    // Asks only for false and true: consent applies and was not given automatically.
    verdict.Complete(!isAutomaticConsent && consentApplies);
  });
  // Called after Listen, so an answer raised during the call is not missed.
  _ads.GdprInitialization();
  return verdict.GetTask();
}

}  // namespace smithereens
