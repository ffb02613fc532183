/*
 * Declares the commands that leave a level, all of which reload the same scene and differ in
 * whether an advertisement is asked for first. Restart keeps the inherited Execute and so shows
 * none.
 */
#pragma once

#include <string>

#include "core/flow/command.h"

namespace smithereens {

class AdsExtendedService;
class SceneTransitionController;

// Reloads the Game scene behind the curtain.
class BaseLevelCommand : public ICommand {
 public:
  BaseLevelCommand(SceneTransitionController& transition, AdsExtendedService& ads)
      : _transition(transition), _ads(ads) {}

  void Execute() override;

 protected:
  // Does not wait for it.
  void ShowInterstitial(const std::string& placement);

 private:
  // Held by reference, so both must outlive the command.
  SceneTransitionController& _transition;
  AdsExtendedService& _ads;
};

class RestartLevelCommand final : public BaseLevelCommand {
 public:
  using BaseLevelCommand::BaseLevelCommand;
};

class NextLevelCommand final : public BaseLevelCommand {
 public:
  using BaseLevelCommand::BaseLevelCommand;
  void Execute() override;
};

class SkipLevelCommand final : public BaseLevelCommand {
 public:
  using BaseLevelCommand::BaseLevelCommand;
  void Execute() override;
};

}  // namespace smithereens
