#pragma once

#include "core/saves/data_container.h"
#include "engine/inject/steps.h"
#include "engine/scene/component.h"

namespace smithereens {

class Container;
class PreSaveHooksManager;
class UserProfile;

// Passes changes of focus on to plain services.
class PlaytimeMonoTracker final : public Component {
 public:
  void OnFocusChanged(bool hasFocus) override { FocusChanged(hasFocus); }

  Event<bool> FocusChanged;
};

// Runs the profile's playtime while the game has focus.
class PlaytimeController final : public Owner, public IInitializable, public IPreSaveHook {
 public:
  PlaytimeController(PlaytimeMonoTracker& tracker, UserProfile& profile, PreSaveHooksManager& hooks)
      : _tracker(tracker), _profile(profile), _hooks(hooks) {}

  void Initialize() override;
  void Execute() override;

 private:
  void OnFocusChangedListener(bool hasFocus);

  PlaytimeMonoTracker& _tracker;
  UserProfile& _profile;
  PreSaveHooksManager& _hooks;
};

// Each binds UserProfile and its playtime. The extended profile can be asked for as either class.
void UserProfileInstaller(Container& container);
void ExtendedUserProfileInstaller(Container& container);

}  // namespace smithereens
