#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace smithereens {

class BaseInputTutorial;
class IGameWindowTutorial;

// Keeps to one hint at a time. The tutorial of a button below it pushes an input hint away.
class GameWindowTutorialsController final : public Component {
 public:
  void Start() override;

  std::vector<Ref<BaseInputTutorial>> inputTutorials;

 private:
  void Begin(IGameWindowTutorial& tutorial);
  void End(IGameWindowTutorial& tutorial);
  void Begin(BaseInputTutorial& tutorial);
  void End(BaseInputTutorial& tutorial);
  void HideInputTutorial();

  template <class Tutorial>
  void Arbitrate(Tutorial& tutorial);

  const IGameWindowTutorial* _currentActiveTutorial = nullptr;  // Only compared.
  Ref<BaseInputTutorial> _currentActiveInputTutorial;
};

}  // namespace smithereens
