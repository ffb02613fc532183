#pragma once

#include <optional>
#include <vector>

#include "core/windows/base_window.h"

namespace smithereens {

class GameWindowMediator;
class InputServiceWithInputSource;
class InputSource;
class IPuppetInfo;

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

}  // namespace smithereens
