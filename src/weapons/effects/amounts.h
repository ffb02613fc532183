#pragma once

#include "engine/scene/component.h"

namespace smithereens {

class IExperienceService;
class IMoneyService;

// The coins that its template pays at a time.
class MoneyComponent final : public Component {
 public:
  void Construct(IMoneyService& service) { _service = &service; }
  void AddMoney();

  int money = 1;

 private:
  IMoneyService* _service = nullptr;
};

// The experience that its template gives at a time.
class ExperienceComponent final : public Component {
 public:
  void Construct(IExperienceService& service) { _service = &service; }
  void AddExperience();

  int experience = 1;

 private:
  IExperienceService* _service = nullptr;
};

}  // namespace smithereens
