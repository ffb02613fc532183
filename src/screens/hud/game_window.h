#pragma once

#include <optional>
#include <vector>

#include "core/windows/base_window.h"

namespace smithereens {

class GameWindowMediator;
class InputServiceWithInputSource;
class InputSource;
class IPuppetHitListener;
class IPuppetInfo;
class WeaponBarMediator;

// A component below the HUD that is told of its every show and hide.
class IWindowElement {
 public:
  virtual ~IWindowElement() = default;

  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
};

// The HUD. Only while it is shown is the finger heard and can the puppet be hurt.
class GameWindow final : public BaseCameraWindow {
 public:
  void Construct(IPuppetInfo& puppetInfo, InputServiceWithInputSource& inputService);

  Task<> Show() override;
  Task<> Hide() override;
  void IgnorePuppetBodyDamage(bool state);

  Ref<GameWindowMediator> windowMediator;
  Ref<InputSource> inputSource;

 private:
  IPuppetInfo* _puppetInfo = nullptr;
  std::optional<std::vector<Ref<IWindowElement>>> _windowElements;
};

// Gets the open weapon bar out of the way once the fight is on.
class GameWindowActivity final : public Component {
 public:
  void Construct(IPuppetHitListener& hitListener) { _hitListener = &hitListener; }
  void Start() override;
  void HideUI();

  Ref<WeaponBarMediator> barMediator;
  int hitCountForHideUi = 1;

 private:
  void CountHit();

  IPuppetHitListener* _hitListener = nullptr;
  int _hitCount = 0;  // While the bar was open.
};

}  // namespace smithereens
