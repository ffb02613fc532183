#pragma once

#include "core/flow/command.h"

namespace smithereens {

class GameAnalytics;
class ICharacterManager;
class IFxFactory;
class IPuppetInfo;
class IWeaponService;
struct CharactersLibrary;

// Lets the rag-doll go limp and reports the weapon that did it.
class PuppetDeathCommand final : public ICommand {
 public:
  PuppetDeathCommand(IPuppetInfo& puppet, GameAnalytics& analytics, IWeaponService& weapons)
      : _puppet(puppet), _analytics(analytics), _weapons(weapons) {}

  void Execute() override;

 private:
  IPuppetInfo& _puppet;
  GameAnalytics& _analytics;
  IWeaponService& _weapons;
};

// Plays the current character's death effect.
class PuppetDeathFxCommand final : public ICommand {
 public:
  PuppetDeathFxCommand(ICharacterManager& characters, const CharactersLibrary& library,
                       IPuppetInfo& puppet, IFxFactory& effects)
      : _characters(characters), _library(library), _puppet(puppet), _effects(effects) {}

  void Execute() override;

 private:
  ICharacterManager& _characters;
  const CharactersLibrary& _library;
  IPuppetInfo& _puppet;
  IFxFactory& _effects;
};

// Brings the puppet back to life, whole and with its head on.
class PuppetRestoreCommand final : public ICommand {
 public:
  explicit PuppetRestoreCommand(IPuppetInfo& puppet) : _puppet(puppet) {}

  void Execute() override;

 private:
  IPuppetInfo& _puppet;
};

// Plays the revival's effect on the ground under the puppet.
class PuppetRestoreFxCommand final : public ICommand {
 public:
  PuppetRestoreFxCommand(IPuppetInfo& puppet, IFxFactory& effects)
      : _puppet(puppet), _effects(effects) {}

  void Execute() override;

 private:
  IPuppetInfo& _puppet;
  IFxFactory& _effects;
};

}  // namespace smithereens
