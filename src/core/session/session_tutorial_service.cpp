/*
 * Counts the run once in the saved profile, and puppet deaths through whichever listener was given
 * last.
 */
#include "core/session/session_tutorial_service.h"

#include "core/helpers/saturate.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/common_data.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {

int SessionTutorialService::SessionNumber() const {
  return _profile ? _profile->CommonData().SessionNumber() : 0;
}

void SessionTutorialService::Initialize(IPuppetDeathListener& deathListener,
                                        ExtendedUserProfile& profile) {
  // Renewed before the early return, so deaths in a later scene add to the same total.
  _deathSubscription = deathListener.OnPuppetDeath.Subscribe([this] { ++_deaths; });
  if (IsInitialized()) return;
  // This has to come before the sum, since SessionNumber gives 0 without a profile: a saved 4
  // becomes 5, not 1.
  _profile = &profile;
  profile.CommonData().SetSessionNumber(SaturatedSum(SessionNumber(), 1));
}

}  // namespace smithereens
