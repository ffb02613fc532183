/*
 * Holds the running total of experience and copies every change into the saved data. Both setters
 * go through Store, which limits the value before anyone hears of it.
 */
#include "progression/experience/experience_service.h"

#include "core/helpers/saturate.h"
#include "core/profile/extended_user_profile.h"
#include "progression/experience/experience_data.h"

namespace smithereens {

ExperienceService::ExperienceService(ExtendedUserProfile& profile) : _data(profile.Experience()) {}

// Raises no event, so whoever needs the loaded total has to read it after this.
void ExperienceService::Initialize() { Store(_data.Experience()); }

void ExperienceService::AddExperience(int value) {
  SetExperience(SaturatedSum(_experience, value));
}

void ExperienceService::SetExperience(int value) {
  Store(value);
  OnExperienceChange(_experience);
}

void ExperienceService::Store(int experience) {
  _experience = SaturatedCount(experience);
  _data.SetExperience(_experience);
}

}  // namespace smithereens
