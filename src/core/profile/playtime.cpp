/*
 * Connects the profile's playtime to focus changes and to saving. The tracker component raises an
 * event, the controller starts or pauses the count, and both installers add this same pair to
 * their profile.
 */
#include "core/profile/playtime.h"

#include "core/profile/extended_user_profile.h"
#include "core/saves/save_system.h"
#include "engine/inject/container.h"

namespace smithereens {

namespace {

void BindPlaytime(Container& container) {
  container.BindNewComponent<PlaytimeMonoTracker>().Eager();
  container.Bind<PlaytimeController>().WithSteps();
}

}  // namespace

void PlaytimeController::Initialize() {
  Listen(_tracker.FocusChanged, [this](bool hasFocus) { OnFocusChangedListener(hasFocus); });
  _hooks.AddHook(*this);
  _profile.SetSessionStartTime();
}

// Runs as the pre-save hook, so that the seconds since the last count reach the record.
void PlaytimeController::Execute() { _profile.SavePlaytime(); }

void PlaytimeController::OnFocusChangedListener(bool hasFocus) {
  if (hasFocus) {
    _profile.SetSessionStartTime();
  } else {
    // Counts what has run so far and stops; the next gain of focus starts from a new moment, which
    // leaves out the time between.
    _profile.PausePlaytime();
  }
}

void UserProfileInstaller(Container& container) {
  container.Bind<UserProfile>();
  BindPlaytime(container);
}

void ExtendedUserProfileInstaller(Container& container) {
  container.Bind<ExtendedUserProfile>().AlsoAs<UserProfile>();
  BindPlaytime(container);
}

}  // namespace smithereens
