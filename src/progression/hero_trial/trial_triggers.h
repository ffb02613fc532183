/*
 * Declares the two counters that drive character trials, one for the time between trials and one
 * for the trial itself. Both follow the same promotion service, whose state decides which of them
 * is counting at a given moment. Initialize must come first, as it subscribes and loads the saved
 * counts, and LateDispose stores them at the end. Promote is not called from Tick: a due trial
 * waits until someone asks for it.
 */
#pragma once

#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class CharacterData;
class ExtendedUserProfile;
class ICharacterPromotion;
class IPuppetDeathListener;
class IPuppetHitListener;
class IWindowService;
class World;
struct CharacterPromotionConfig;

// Counts the play time and the deaths between trials.
class CharacterPromotionStart final : public Owner,
                                      public IInitializable,
                                      public ITickable,
                                      public ILateDisposable {
 public:
  CharacterPromotionStart(ICharacterPromotion& promotion, IPuppetDeathListener& deathListener,
                          const CharacterPromotionConfig& config, ExtendedUserProfile& profile,
                          World& world);

  void Initialize() override;
  void Tick() override;
  void LateDispose() override;

  // Starts a trial if one is due.
  void Promote();

 private:
  ICharacterPromotion& _promotion;
  IPuppetDeathListener& _deathListener;
  const CharacterPromotionConfig& _config;
  // Belongs to the profile, which must therefore outlive this object.
  CharacterData& _data;
  World& _world;
  int _deaths = 0;
  float _time = 0;  // Seconds.
};

// Counts a trial's hits, and then makes the offer.
class CharacterPromotionEnd final : public Owner, public IInitializable, public ILateDisposable {
 public:
  CharacterPromotionEnd(ICharacterPromotion& promotion, IPuppetHitListener& hitListener,
                        IPuppetDeathListener& deathListener, IWindowService& windows,
                        const CharacterPromotionConfig& config, ExtendedUserProfile& profile);

  void Initialize() override;
  void LateDispose() override;

 private:
  void CountHit();

  ICharacterPromotion& _promotion;
  IPuppetHitListener& _hitListener;
  IPuppetDeathListener& _deathListener;
  IWindowService& _windows;
  const CharacterPromotionConfig& _config;
  CharacterData& _data;
  // Saved and restored, so leaving the scene in the middle of a trial does not lose hits.
  int _hits = 0;
  // Not saved: after a reload in mid-trial, the next hit at or past the limit can make the offer
  // again.
  bool _windowActive = false;
};

}  // namespace smithereens
