#pragma once

#include "engine/base/event.h"
#include "engine/inject/steps.h"

namespace smithereens {

class ExperienceData;
class ExtendedUserProfile;

// All the experience ever earned. It stays between 0 and the largest int.
class IExperienceService {
 public:
  virtual ~IExperienceService() = default;

  virtual int Experience() const = 0;
  virtual void AddExperience(int value) = 0;
  virtual void SetExperience(int value) = 0;

  Event<int> OnExperienceChange;  // With the new total.
};

class ExperienceService final : public IExperienceService, public IInitializable {
 public:
  explicit ExperienceService(ExtendedUserProfile& profile);

  void Initialize() override;
  int Experience() const override { return _experience; }
  void AddExperience(int value) override;
  void SetExperience(int value) override;

 private:
  void Store(int experience);

  ExperienceData& _data;
  int _experience = 0;
};

}  // namespace smithereens
