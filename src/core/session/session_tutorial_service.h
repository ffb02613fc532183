#pragma once

#include "engine/base/event.h"

namespace smithereens {

class ExtendedUserProfile;
class IPuppetDeathListener;

// What the tutorials know of this run. It outlasts reloads; only the run's number is saved.
class ISessionTutorialService {
 public:
  virtual ~ISessionTutorialService() = default;

  // 1 in the first run that reaches the Game scene; 0 until this one has.
  virtual int SessionNumber() const = 0;
  virtual int SessionDeath() const = 0;
  virtual bool IsInitialized() const = 0;

  virtual bool IsDrawTutorialPassed() const = 0;
  virtual void SetIsDrawTutorialPassed(bool passed) = 0;
  virtual bool IsFaceTutorialPassed() const = 0;
  virtual void SetIsFaceTutorialPassed(bool passed) = 0;

  // Counts that listener's deaths from now on. Only the first call counts the run.
  virtual void Initialize(IPuppetDeathListener& deathListener, ExtendedUserProfile& profile) = 0;
};

class SessionTutorialService final : public ISessionTutorialService {
 public:
  int SessionNumber() const override;
  int SessionDeath() const override { return _deaths; }
  bool IsInitialized() const override { return _profile != nullptr; }

  bool IsDrawTutorialPassed() const override { return _drawTutorialPassed; }
  void SetIsDrawTutorialPassed(bool passed) override { _drawTutorialPassed = passed; }
  bool IsFaceTutorialPassed() const override { return _faceTutorialPassed; }
  void SetIsFaceTutorialPassed(bool passed) override { _faceTutorialPassed = passed; }

  void Initialize(IPuppetDeathListener& deathListener, ExtendedUserProfile& profile) override;
  void Dispose() { _deathSubscription.Reset(); }

 private:
  ExtendedUserProfile* _profile = nullptr;
  Subscription _deathSubscription;
  int _deaths = 0;
  bool _drawTutorialPassed = false;
  bool _faceTutorialPassed = false;
};

// Creating it introduces a new Game scene to the session service.
class SessionServiceBootstrap {
 public:
  SessionServiceBootstrap(ISessionTutorialService& session, IPuppetDeathListener& deathListener,
                          ExtendedUserProfile& profile) {
    session.Initialize(deathListener, profile);
  }
};

}  // namespace smithereens
