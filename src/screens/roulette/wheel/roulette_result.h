#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "screens/roulette/wheel/roulette_sector.h"

namespace smithereens {

class CanvasGroup;
class ParticleSystem;
class TextGraphic;

// Presents a prize: lights its sector, flies its icon to the middle, and then offers to collect.
class RouletteResult final : public Component {
 public:
  void Construct(RoulettePrizeLibrary& library) { _library = &library; }

  // Hides it all, the collect button from the pointer too.
  void ResetResult();

  // Done once the collect button takes clicks.
  Task<> ShowResult(Ref<RouletteSector> sector);

  // Leaves a presentation where it is.
  void Stop() { _presentation.Kill(); }

  Ref<TextGraphic> title;  // Of the wheel; it gives way to the other two.
  Ref<TextGraphic> header;
  Ref<TextGraphic> name;
  std::string characterHeader = "NEW CHARACTER:";
  std::string locationHeader = "NEW LOCATION:";
  std::string moneyHeader = "COINS:";
  std::string weaponHeader = "NEW WEAPON:";

  Ref<SceneObject> center;
  Ref<CanvasGroup> background;
  Ref<CanvasGroup> getButton;
  Ref<ParticleSystem> itemSelectionFx;  // Both are optional.
  Ref<ParticleSystem> sectorSelectionFx;

  float resultIconSize = 4;     // A scale.
  float delayAfterStop = 2.5f;  // Seconds.
  float moveToCenterDuration = 1;

 private:
  void SetResultInfo(const RouletteSector& sector);
  void SelectSector(RouletteSector& sector);
  void SetCollectable(bool collectable);

  const RoulettePrizeLibrary* _library = nullptr;
  Sequence _presentation;
};

}  // namespace smithereens
