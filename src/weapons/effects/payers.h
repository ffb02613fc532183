#pragma once

#include "engine/scene/component.h"

// What one hit of a template is worth. The effect components beside them say when it is paid.
namespace smithereens {

class IExperienceService;
class IMoneyService;
class IVibrationController;
enum class HapticPresetType;

class MoneyComponent final : public Component {
 public:
  void Construct(IMoneyService& moneyService) { _moneyService = &moneyService; }
  void AddMoney() const;

  int money = 1;

 private:
  IMoneyService* _moneyService = nullptr;
};

class ExperienceComponent final : public Component {
 public:
  void Construct(IExperienceService& experienceService) { _experienceService = &experienceService; }
  void AddExperience() const;

  int experience = 1;

 private:
  IExperienceService* _experienceService = nullptr;
};

class VibrationComponent final : public Component {
 public:
  void Construct(IVibrationController& controller) { _controller = &controller; }
  void Vibrate() const;

  HapticPresetType type{};

 private:
  IVibrationController* _controller = nullptr;
};

}  // namespace smithereens
